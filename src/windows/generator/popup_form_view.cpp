#include "windows/generator/popup_form_view.h"

#include <stdexcept>
#include <string>

#include "platform/platform_error.h"

namespace brisklet::windows::generator {

namespace gen = brisklet::generator;

namespace {

// The text boxes in the order Generate writes them back: the empty-box refill, then the trimmed
// window name; the boxes it never writes last.
constexpr gen::Field kTextFields[] = {
    gen::Field::Width,      gen::Field::Height,       gen::Field::Top,     gen::Field::Left,
    gen::Field::WindowName, gen::Field::FunctionName, gen::Field::PopupUrl};

}  // namespace

// The switch has no default, which lets a compiler warn when a new field lacks a case. The throw
// after it is reached only by a value that matches no case.
platform::TextBox& TextBoxFor(const PopupGeneratorControls& controls, gen::Field field) {
  switch (field) {
    case gen::Field::FunctionName:
      return controls.txtFunctionname;
    case gen::Field::WindowName:
      return controls.txtPopupname;
    case gen::Field::PopupUrl:
      return controls.txtPopupURL;
    case gen::Field::Width:
      return controls.txtWidth;
    case gen::Field::Height:
      return controls.txtHeight;
    case gen::Field::Top:
      return controls.txtTop;
    case gen::Field::Left:
      return controls.txtLeft;
  }
  throw std::invalid_argument("TextBoxFor: not a Field value");
}

platform::CheckBox& CheckBoxFor(const PopupGeneratorControls& controls, gen::Option option) {
  switch (option) {
    case gen::Option::FullScreen:
      return controls.chkFullscreen;
    case gen::Option::AutoCenter:
      return controls.chkAutocenter;
    case gen::Option::Random:
      return controls.chkRandom;
    default:
      break;
  }
  for (const auto& [feature, box] : controls.featureBoxes) {
    if (feature == option) return box;
  }
  throw std::invalid_argument("CheckBoxFor: not an Option value");
}

// A new launch mode needs a case here before chooseLaunchMode can mark its item.
platform::MenuItem& MenuItemFor(const PopupGeneratorControls& controls, gen::LaunchMode mode) {
  switch (mode) {
    case gen::LaunchMode::StandardLink:
      return controls.mnuStandardLink;
    case gen::LaunchMode::ButtonClick:
      return controls.mnuButtonclick;
    case gen::LaunchMode::OnLoad:
      return controls.mnuOnLoad;
    case gen::LaunchMode::OnUnload:
      return controls.mnuUnload;
  }
  throw std::invalid_argument("MenuItemFor: not a LaunchMode value");
}

gen::LaunchModeChoice MarkedLaunchMode(const PopupGeneratorControls& controls) {
  return gen::ResolveLaunchMode(
      [&](gen::LaunchMode mode) { return MenuItemFor(controls, mode).Checked(); });
}

gen::GenSettings ReadGenSettings(const PopupGeneratorControls& controls) {
  gen::GenSettings settings;
  for (const gen::Field field : kTextFields) {
    gen::TextOf(settings, field) = TextBoxFor(controls, field).Text();
  }
  const auto ticked = [&](gen::Option option) {
    return CheckBoxFor(controls, option).Value() == 1;
  };
  settings.Fullscreen = ticked(gen::Option::FullScreen);
  settings.Center = ticked(gen::Option::AutoCenter);
  settings.Random = ticked(gen::Option::Random);
  // "In Back" is not read: the window asks only whether "In Front" is selected.
  settings.Back = !controls.optFront.Value();
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    settings.Features.*row.Flag = ticked(row.Box);
  }
  settings.Launch = MarkedLaunchMode(controls).Mode;
  settings.Profile =
      controls.mnuModernCode.Checked() ? gen::OutputProfile::Modern : gen::OutputProfile::Classic;
  return settings;
}

void WriteBackTexts(const PopupGeneratorControls& controls, const gen::GenSettings& read,
                    const gen::GenSettings& written) {
  for (const gen::Field field : kTextFields) {
    const std::string& text = gen::TextOf(written, field);
    if (text == gen::TextOf(read, field)) continue;
    platform::passOver([&] { TextBoxFor(controls, field).setText(text); });
  }
}

}  // namespace brisklet::windows::generator
