#include "generator/generation.h"

#include <stdexcept>
#include <utility>

#include "generator/form_reading.h"
#include "generator/launch_code.h"
#include "generator/name_checks.h"
#include "generator/popup_script.h"

namespace brisklet::generator {

namespace {

// The checks and the reading of the settings see the record as the window they were written
// for: the texts it writes back land in the record, the messages and the focus request are kept
// for the front end to show.
class RecordForm : public PopupForm {
 public:
  explicit RecordForm(const GenSettings& settings) : settings_(settings) {}

  std::string text(Field field) const override { return TextOf(settings_, field); }
  void setText(Field field, const std::string& text) override { TextOf(settings_, field) = text; }
  bool isTicked(Option option) const override;
  // The option button "In Back" is never read: the window asks only whether "In Front" is
  // selected.
  bool inFront() const override { return !settings_.Back; }
  bool isChecked(LaunchMode mode) const override { return settings_.Launch == mode; }
  void showMessage(const std::string& text) override { messages_.push_back(text); }
  void requestFocus(Field field) override { focus_ = field; }

  const GenSettings& settings() const { return settings_; }
  std::vector<std::string> takeMessages() { return std::move(messages_); }
  std::optional<Field> focus() const { return focus_; }

 private:
  GenSettings settings_;
  std::vector<std::string> messages_;
  std::optional<Field> focus_;
};

bool RecordForm::isTicked(Option option) const {
  if (option == Option::FullScreen) return settings_.Fullscreen;
  if (option == Option::AutoCenter) return settings_.Center;
  if (option == Option::Random) return settings_.Random;
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    if (row.Box == option) return settings_.Features.*row.Flag;
  }
  throw std::invalid_argument("RecordForm: not an Option value");
}

// The profile's own refusal of settings the window's checks accepted, or nothing.
std::optional<Refusal> profileRefusal(const GenSettings& settings, const PopupSettings& read) {
  if (auto message = LaunchFormRefusal(settings.Profile, read.Mode)) {
    return Refusal{Check::LaunchForm, std::move(*message), std::nullopt};
  }
  if (settings.Profile == OutputProfile::Modern && !settings.Nonce.empty() &&
      !IsNonceText(settings.Nonce)) {
    return Refusal{Check::Nonce, std::string(NonceMessage()), std::nullopt};
  }
  return std::nullopt;
}

}  // namespace

Generation Generate(const GenSettings& settings) {
  RecordForm form(settings);
  for (const EmptyBoxDefault& box : EmptyBoxDefaults()) {
    if (form.text(box.Box).empty()) form.setText(box.Box, std::string(box.Text));
  }

  Generation result;
  const CheckAnswer answer = ValidatePopupSettings(form);
  result.Messages = form.takeMessages();
  result.Refilled = form.settings();
  if (answer == CheckAnswer::Stop) {
    result.Refused = Refusal{Check::Options, result.Messages.back(), form.focus()};
    return result;
  }

  PopupSettings read = ReadPopupSettings(form);
  if (std::optional<Refusal> refusal = profileRefusal(settings, read)) {
    result.Messages.push_back(refusal->Message);
    result.Refused = std::move(refusal);
    return result;
  }
  if (settings.Profile == OutputProfile::Modern) {
    result.ScriptSource = BuildModernPopupSource(read);
    result.Script = BuildModernScriptElement(result.ScriptSource, PlacementFor(settings, ""));
    result.LaunchCode = BuildModernLaunchCode(read);
  } else {
    result.Script = BuildPopupScript(read, FeatureValue(read.Features.Location));
    result.LaunchCode = BuildLaunchCode(read);
  }
  result.Settings = std::move(read);
  return result;
}

ScriptPlacement PlacementFor(const GenSettings& settings, const std::string& externalSource) {
  ScriptPlacement placement;
  if (!externalSource.empty()) {
    placement.External = true;
    placement.Source = externalSource;
  } else if (!settings.Nonce.empty()) {
    placement.Nonce = settings.Nonce;
  }
  return placement;
}

}  // namespace brisklet::generator
