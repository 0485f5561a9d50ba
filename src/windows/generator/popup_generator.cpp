#include "windows/generator/popup_generator.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "connection/connection_error.h"
#include "connection/cwininet_connection.h"
#include "generator/builtin_texts.h"
#include "generator/generation.h"
#include "generator/settings_file.h"
#include "platform/browser.h"
#include "platform/connection_services.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform_error.h"
#include "platform/system_colours.h"
#include "resizer/resizer.h"
#include "windows/closers/davuvirav.h"
#include "windows/generator/about_text.h"
#include "windows/generator/check_window.h"
#include "windows/generator/code_note.h"
#include "windows/generator/instructions.h"
#include "windows/generator/popup_form_view.h"
#include "windows/generator/popup_generator_design.h"
#include "windows/generator/start_up_addresses.h"
#include "windows/hints/hints.h"

namespace brisklet::windows::generator {
namespace {

using platform::passOver;
namespace gen = brisklet::generator;

constexpr std::string_view kBrowserClass = "InternetExplorer.Application";
constexpr std::string_view kRunningBrowserClass = "IE.Application";
// A locked box is drawn in the button face colour, a box the user may edit in the highlighted
// text colour.
using platform::kButtonFaceColour;
using platform::kHighlightTextColour;
constexpr std::string_view kResetLaunchText = "Launch code used in launching page to trigger popup";
constexpr std::string_view kClipboardFailed =
    "The code could not be copied to the clipboard. Close the program that holds the clipboard "
    "open and press \"Grab Code\" again.";
constexpr std::int16_t kSiteWidth = 420;
constexpr std::int16_t kSiteHeight = 360;
constexpr std::int32_t kAutodialForceOnline = 1;
// "Object variable not set": a browser call with no browser object behind it.
constexpr int kErrObjectNotSet = 91;

}  // namespace

PopupGenerator::PopupGenerator(const platform::Services& services, std::string probeAddress)
    : services_(services),
      probeAddress_(std::move(probeAddress)),
      form_(services.forms.CreateForm(PopupGeneratorDesign())),
      hints_(std::make_unique<hints::Hints>(*form_, services.tooltips, services.app)),
      note_(std::make_unique<CodeNote>(services.checkRunner.Another(), *form_)),
      NetConnection([this] {
        return std::make_unique<connection::CWinInetConnection>(services_.connection);
      }),
      closers_([this] { return std::make_unique<closers::Davuvirav>(services_); }),
      check_([this] { return std::make_unique<CheckWindow>(services_); }) {
  // The form builds its controls afresh on every load: they are looked up and wired there.
  form_->onLoad = [this] {
    controls_.emplace(*form_);
    wireControls();
    Form_Load();
  };
  form_->onResize = [this] { Form_Resize(); };
  form_->onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

PopupGenerator::~PopupGenerator() = default;

void PopupGenerator::Show() { form_->Show(); }

platform::Form& PopupGenerator::form() { return *form_; }

const PopupGeneratorControls& PopupGenerator::controls() const {
  // The handlers use controls_ without this check, since they are wired only after onLoad has
  // filled it.
  if (!controls_) throw std::logic_error("PopupGenerator: the window has not been loaded");
  return *controls_;
}

void PopupGenerator::wireControls() {
  controls_->chkPopupsize.onClick = [this] { chkPopupsize_Click(); };
  controls_->chkFullscreen.onClick = [this] { chkFullScreen_Click(); };
  controls_->chkPosition.onClick = [this] { chkPosition_Click(); };
  controls_->chkAutocenter.onClick = [this] { chkAutocenter_Click(); };
  controls_->chkRandom.onClick = [this] { chkRandom_Click(); };
  CheckBoxFor(*controls_, gen::Option::Location).onClick = [this] { chkLocation_Click(); };
  controls_->chkHints.onClick = [this] { hints_->chkHints_Click(); };
  controls_->txtWidth.onChange = [this] { txtWidth_Change(); };
  controls_->txtHeight.onChange = [this] { txtHeight_Change(); };
  controls_->txtTop.onChange = [this] { txtTop_Change(); };
  controls_->txtLeft.onChange = [this] { txtLeft_Change(); };
  controls_->UpDownWidth.onChange = [this] { UpDownWidth_Change(); };
  controls_->UpDownHeight.onChange = [this] { UpDownHeight_Change(); };
  controls_->UpDownTop.onChange = [this] { UpDownTop_Change(); };
  controls_->UpDownLeft.onChange = [this] { UpDownLeft_Change(); };
  controls_->txtLaunchfromLink.onClick = [this] { txtLaunchfromLink_Click(); };
  controls_->mnuOnLoad.onClick = [this] { mnuOnLoad_Click(); };
  controls_->mnuUnload.onClick = [this] { mnuUnload_Click(); };
  controls_->mnuModernCode.onClick = [this] { mnuModernCode_Click(); };
  controls_->mnuStandardLink.onClick = [this] { mnuStandardLink_Click(); };
  controls_->mnuButtonclick.onClick = [this] { mnuButtonclick_Click(); };
  controls_->txtLaunchcode.onClick = [this] { txtLaunchcode_Click(); };
  controls_->cmdBuildcode.onClick = [this] { cmdBuildcode_Click(); };
  controls_->cmdCopycode.onClick = [this] { cmdCopyCode_Click(); };
  controls_->cmdReset.onClick = [this] { cmdReset_Click(); };
  controls_->cmdVisitSite.onClick = [this] { cmdVisitSite_Click(); };
  controls_->cmdCloseCodes.onClick = [this] { cmdCloseCodes_Click(); };
  controls_->cmdClose.onClick = [this] { cmdClose_Click(); };
  controls_->cmdAbout.onClick = [this] { cmdAbout_Click(); };
  controls_->cmdCheck.onClick = [this] { cmdCheck_Click(); };
}

void PopupGenerator::Form_Load() {
  passOver([&] { probeConnection(); });
  passOver([&] { DemoBrowser = services_.automation.CreateObject(std::string(kBrowserClass)); });
  Instructions = BuildInstructions();
  passOver([&] { controls_->txtHTML.setText(Instructions); });
  platform::CheckBox& chkHints = controls_->chkHints;
  passOver([&] { chkHints.setValue(1); });
  hints_->SetHints(chkHints.Value() != 0);
  passOver(
      [&] { controls_->WebBrowser1.Navigate(std::string(gen::kSiteAddress) + "/popup_news.htm"); });
  CResize = std::make_unique<resizer::Resizer>();
  CResize->onResizeError = [this](std::int16_t& ErrCode, std::string& ErrDesc) {
    CResize_ResizeError(ErrCode, ErrDesc);
  };
}

void PopupGenerator::probeConnection() {
  platform::ConnectionServices& net = services_.connection;
  // The budget object lives until the function returns, so its lifetime spans every network call
  // below, the dialling included.
  const platform::ConnectionTimeBudget budget(net, kProbeBudget);
  // Dialling is reached only when the system reports a connection, a session opens and the probe
  // address still cannot be opened. Without a reported connection, or without a session, the probe
  // ends quietly.
  if (!net.InternetGetConnectedState(nullptr, 0)) return;
  const platform::InternetHandle session =
      net.InternetOpen("", platform::kInternetOpenTypePreconfig, "", "", 0);
  if (session == 0) return;
  const platform::InternetHandle request = net.InternetOpenUrl(session, probeAddress_, "", 0, 0, 0);
  // A zero handle means the address could not be opened. The session is closed afterwards in
  // either case.
  if (request == 0) dialEntry();
  // Closing the session closes the probe request with it.
  net.InternetCloseHandle(session);
}

void PopupGenerator::dialEntry() {
  DialOption = kAutodialForceOnline;
  try {
    NetConnection->Dial(form_->hWnd(), std::string(kDialEntryName), DialOption, false);
  } catch (const connection::ConnectionError&) {
    // A failed dial leaves the program off line; the window opens all the same.
  } catch (const platform::PlatformError&) {
    // Likewise when the dial-up service itself is missing.
  }
}

void PopupGenerator::Form_Resize() {
  if (CResize) CResize->Resize(form_.get());
}

void PopupGenerator::Form_Unload(int& /*cancel*/) {
  note_->Clear();
  hints_->SetHints(false);
  CResize.reset();
}

void PopupGenerator::CResize_ResizeError(std::int16_t& /*ErrCode*/, std::string& /*ErrDesc*/) {
  services_.messageBox.Show(std::string(resizer::kResizeErrorMessage));
}

platform::BrowserObject& PopupGenerator::demo() {
  // A missing browser becomes a platform error instead of a null dereference. Callers rely on
  // this: inside passOver the step is dropped and the next one still runs.
  if (!DemoBrowser) throw platform::PlatformError(kErrObjectNotSet, "No browser object");
  return *DemoBrowser;
}

void PopupGenerator::setEnabled(std::span<const std::reference_wrapper<platform::Control>> controls,
                                bool enabled) {
  for (platform::Control& control : controls) {
    passOver([&] { control.setEnabled(enabled); });
  }
}

void PopupGenerator::setEnabled(
    std::initializer_list<std::reference_wrapper<platform::Control>> controls, bool enabled) {
  setEnabled(std::span(controls.begin(), controls.size()), enabled);
}

void PopupGenerator::setFeatureBoxesEnabled(bool enabled) {
  // The boxes come from the core's feature table, so a feature added there is locked and unlocked
  // here without a change, provided CheckBoxFor knows its option.
  for (const gen::WindowFeatureRow& row : gen::WindowFeatureRows()) {
    setEnabled({CheckBoxFor(*controls_, row.Box)}, enabled);
  }
}

void PopupGenerator::setBackColor(
    std::initializer_list<std::reference_wrapper<platform::TextBox>> textBoxes,
    std::uint32_t colour) {
  for (platform::TextBox& textBox : textBoxes) {
    passOver([&] { textBox.setBackColor(colour); });
  }
}

void PopupGenerator::cmdBuildcode_Click() {
  setEnabled({controls_->cmdCopycode, controls_->cmdReset}, true);
  setEnabled({controls_->cmdBuildcode}, false);
  setEnabled(controls_->lockedByGenerate, false);
  setBackColor({controls_->txtTop, controls_->txtLeft, controls_->txtWidth, controls_->txtHeight},
               kButtonFaceColour);
  const gen::GenSettings read = ReadGenSettings(*controls_);
  const gen::Generation generation = gen::Generate(read);
  WriteBackTexts(*controls_, read, generation.Refilled);
  for (const std::string& message : generation.Messages) services_.messageBox.Show(message);
  if (generation.Refused) {
    // Generate has disabled the box by then, so the request is passed over.
    if (const auto field = generation.Refused->Focus) {
      passOver([&] { TextBoxFor(*controls_, *field).SetFocus(); });
    }
    return;
  }
  const gen::PopupSettings& settings = generation.Settings;

  passOver([&] {
    RunningBrowser = services_.automation.GetObject(std::string(kRunningBrowserClass));
    BrowserRunning = true;
  });
  if (BrowserRunning) {
    passOver([&] { DemoBrowser = services_.automation.CreateObject(std::string(kBrowserClass)); });
  }
  setApplicationVisible(true);
  passOver([&] { demo().Navigate(settings.DemoAddress); });
  passOver([&] { demo().setWidth(settings.WidthText); });
  passOver([&] { demo().setHeight(settings.HeightText); });
  setDemoPosition(settings);

  LocationSetting = std::string(gen::FeatureValue(settings.Features.Location));
  passOver([&] { demo().setMenuBar(settings.Features.Menubar); });
  passOver([&] { demo().setToolBar(settings.Features.Toolbar); });
  passOver([&] { demo().setStatusBar(settings.Features.Status); });
  passOver([&] { demo().setResizable(settings.Features.Resizable); });

  passOver([&] { controls_->txtHTML.setText(generation.Script); });
  passOver([&] { controls_->txtLaunchcode.setText(generation.LaunchCode); });
  if (MarkedLaunchMode(*controls_).RestoreStandardLinkMark) {
    const gen::LaunchModeItem& standardLink = gen::LaunchModeItemFor(gen::LaunchMode::StandardLink);
    passOver([&] { MenuItemFor(*controls_, gen::LaunchMode::StandardLink).setChecked(true); });
    passOver(
        [&] { controls_->lblCurrentmethod.setCaption(std::string(standardLink.MethodLabel)); });
  }
  passOver([&] { demo().setVisible(true); });
  note_->Check(ReadGenSettings(*controls_));
}

// Full screen wins over centring, and centring over the typed position, so at most one of the
// three placements is applied.
void PopupGenerator::setDemoPosition(const gen::PopupSettings& settings) {
  if (settings.UseFullScreen) {
    passOver([&] { demo().setFullScreen(true); });
  } else if (settings.UseAutoCenter) {
    const platform::Screen& screen = services_.screen;
    passOver([&] {
      // The screen is measured in twips and the popup in pixels. A height of 16200 twips at 15 per
      // pixel is 1080 pixels, so a popup 300 high gets a top of (1080 - 300) / 2 = 390. One taller
      // than the screen gets a negative top: 1200 gives -60.
      const double screenHeight = screen.Height() / screen.TwipsPerPixelY();
      const double top = (screenHeight - platform::ToInt16(settings.HeightText)) / 2;
      demo().setTop(top);
    });
    passOver([&] {
      // The same sum for the width: 28800 twips at 15 per pixel are 1920 pixels, and a popup 400
      // wide lands at 760. It has its own passOver, so a height that fails to convert does not
      // prevent the horizontal centring.
      const double screenWidth = screen.Width() / screen.TwipsPerPixelX();
      const double left = (screenWidth - platform::ToInt16(settings.WidthText)) / 2;
      demo().setLeft(left);
    });
  } else {
    // The typed texts go to the browser unconverted.
    passOver([&] { demo().setTop(settings.TopText); });
    passOver([&] { demo().setLeft(settings.LeftText); });
  }
}

// A chosen size and full screen exclude each other: ticking opens the size controls and locks the
// full-screen box, and clearing does the reverse. The colour changes along with the lock, so that
// a closed box also looks closed.
void PopupGenerator::chkPopupsize_Click() {
  const bool ticked = controls_->chkPopupsize.Value() == 1;
  setEnabled(
      {controls_->UpDownWidth, controls_->UpDownHeight, controls_->txtWidth, controls_->txtHeight},
      ticked);
  setBackColor({controls_->txtWidth, controls_->txtHeight},
               ticked ? kHighlightTextColour : kButtonFaceColour);
  setEnabled({controls_->chkFullscreen}, !ticked);
}

// Works like the size box, but for the position controls, and the choice it rules out is centring.
void PopupGenerator::chkPosition_Click() {
  const bool ticked = controls_->chkPosition.Value() == 1;
  setEnabled({controls_->UpDownTop, controls_->UpDownLeft, controls_->txtTop, controls_->txtLeft},
             ticked);
  setBackColor({controls_->txtTop, controls_->txtLeft},
               ticked ? kHighlightTextColour : kButtonFaceColour);
  setEnabled({controls_->chkAutocenter}, !ticked);
}

// Centring works the position out itself, so here a tick locks the position controls and clearing
// opens them, the opposite of chkPosition_Click.
void PopupGenerator::chkAutocenter_Click() {
  const bool ticked = controls_->chkAutocenter.Value() == 1;
  setEnabled({controls_->chkFullscreen, controls_->chkRandom, controls_->chkPosition,
              controls_->UpDownTop, controls_->UpDownLeft, controls_->txtTop, controls_->txtLeft},
             !ticked);
  setBackColor({controls_->txtTop, controls_->txtLeft},
               ticked ? kButtonFaceColour : kHighlightTextColour);
}

void PopupGenerator::chkRandom_Click() {
  const bool ticked = controls_->chkRandom.Value() == 1;
  setEnabled({controls_->chkFullscreen, controls_->chkAutocenter, controls_->chkPopupsize,
              controls_->chkPosition},
             !ticked);
  // The size and position fields are locked whether the box was ticked or cleared. Clearing it
  // only gives back the choice boxes above, and the fields then open through those.
  setEnabled(
      {controls_->UpDownWidth, controls_->UpDownHeight, controls_->txtWidth, controls_->txtHeight,
       controls_->txtTop, controls_->txtLeft, controls_->UpDownTop, controls_->UpDownLeft},
      false);
  setBackColor({controls_->txtTop, controls_->txtLeft, controls_->txtWidth, controls_->txtHeight},
               kButtonFaceColour);
}

void PopupGenerator::chkFullScreen_Click() {
  if (controls_->chkFullscreen.Value() == 1) {
    // Full screen leaves nothing to size, place or decorate, so this locks the other choices,
    // their fields and the feature boxes together.
    setEnabled(
        {controls_->chkAutocenter, controls_->chkPopupsize, controls_->chkPosition,
         controls_->UpDownWidth, controls_->UpDownHeight, controls_->txtWidth, controls_->txtHeight,
         controls_->txtTop, controls_->txtLeft, controls_->UpDownTop, controls_->UpDownLeft},
        false);
    setBackColor({controls_->txtTop, controls_->txtLeft, controls_->txtWidth, controls_->txtHeight},
                 kButtonFaceColour);
    setEnabled({controls_->chkRandom}, false);
    setFeatureBoxesEnabled(false);
  } else {
    // Clearing opens the fields at once, unlike chkRandom_Click, which leaves them to the size and
    // position boxes.
    setEnabled({controls_->chkRandom, controls_->chkAutocenter, controls_->chkPopupsize,
                controls_->chkPosition, controls_->UpDownWidth, controls_->UpDownHeight,
                controls_->UpDownTop, controls_->UpDownLeft, controls_->txtWidth,
                controls_->txtHeight, controls_->txtTop, controls_->txtLeft},
               true);
    setBackColor({controls_->txtTop, controls_->txtLeft, controls_->txtWidth, controls_->txtHeight},
                 kHighlightTextColour);
    setFeatureBoxesEnabled(true);
  }
}

void PopupGenerator::chkLocation_Click() {
  LocationSetting =
      std::string(gen::FeatureValue(CheckBoxFor(*controls_, gen::Option::Location).Value() == 1));
}

// Only a whole number the bar can stand at reaches it; any other text stays as typed, since
// Generate reads the boxes and not the bars.
void PopupGenerator::mirrorTextToBar(platform::TextBox& textBox, platform::ScrollBar& scrollBar) {
  const std::string text = textBox.Text();
  if (text.empty()) return;
  // A minus sign anywhere stops the text: "-5" is a number but no place on the bar. Half-typed
  // input is left in the box without a message.
  if (!platform::IsNumeric(text) || text.find('-') != std::string::npos) return;
  passOver([&] {
    // A number such as 99999 does not fit in 16 bits; a failed conversion is passed over and the
    // bar stays where it was. One that fits but exceeds kSpinnerMax is turned away on the next
    // line.
    const std::int16_t value = platform::ToInt16(text);
    if (value > kSpinnerMax) return;
    // If this raises the bar's change event, mirrorBarToText writes the same whole number back as
    // plain digits, so box and bar settle on one value.
    scrollBar.setValue(value);
  });
}

void PopupGenerator::mirrorBarToText(platform::ScrollBar& scrollBar, platform::TextBox& textBox) {
  // The result is bare digits with no spaces or separators: a bar at 250 writes "250", which
  // mirrorTextToBar reads as 250 again.
  textBox.setText(std::to_string(scrollBar.Value()));
}

void PopupGenerator::txtWidth_Change() {
  mirrorTextToBar(controls_->txtWidth, controls_->UpDownWidth);
}
void PopupGenerator::txtHeight_Change() {
  mirrorTextToBar(controls_->txtHeight, controls_->UpDownHeight);
}
void PopupGenerator::txtTop_Change() { mirrorTextToBar(controls_->txtTop, controls_->UpDownTop); }
void PopupGenerator::txtLeft_Change() {
  mirrorTextToBar(controls_->txtLeft, controls_->UpDownLeft);
}
void PopupGenerator::UpDownWidth_Change() {
  mirrorBarToText(controls_->UpDownWidth, controls_->txtWidth);
}
void PopupGenerator::UpDownHeight_Change() {
  mirrorBarToText(controls_->UpDownHeight, controls_->txtHeight);
}
void PopupGenerator::UpDownTop_Change() {
  mirrorBarToText(controls_->UpDownTop, controls_->txtTop);
}
void PopupGenerator::UpDownLeft_Change() {
  mirrorBarToText(controls_->UpDownLeft, controls_->txtLeft);
}

void PopupGenerator::txtLaunchfromLink_Click() {
  // The menu is found by its name on the form. What the user picks comes back through the menu
  // items' own click handlers.
  services_.popupMenu.PopupMenu(*form_, controls_->mnuLaunch.Name());
}

void PopupGenerator::chooseLaunchMode(gen::LaunchMode mode) {
  // The code on screen was generated for the method as it stood.
  note_->Clear();
  const gen::LaunchModeItem& chosen = gen::LaunchModeItemFor(mode);
  platform::MenuItem& item = MenuItemFor(*controls_, mode);
  item.setChecked(!item.Checked());
  if (item.Checked()) {
    controls_->lblCurrentmethod.setCaption(std::string(chosen.MethodLabel));
  }
  for (const gen::LaunchModeItem& other : gen::LaunchModeItems()) {
    if (other.Mode == mode) continue;
    platform::MenuItem& otherItem = MenuItemFor(*controls_, other.Mode);
    if (otherItem.Checked()) otherItem.setChecked(false);
  }
}

void PopupGenerator::mnuStandardLink_Click() { chooseLaunchMode(gen::LaunchMode::StandardLink); }
void PopupGenerator::mnuButtonclick_Click() { chooseLaunchMode(gen::LaunchMode::ButtonClick); }
void PopupGenerator::mnuOnLoad_Click() { chooseLaunchMode(gen::LaunchMode::OnLoad); }
void PopupGenerator::mnuUnload_Click() { chooseLaunchMode(gen::LaunchMode::OnUnload); }

// The code's style, apart from the launch method: its mark toggles and touches no other item.
void PopupGenerator::mnuModernCode_Click() {
  note_->Clear();
  platform::MenuItem& item = controls_->mnuModernCode;
  item.setChecked(!item.Checked());
}

// A click selects the whole launch code, ready for the user to copy; the clipboard is not touched
// here.
void PopupGenerator::txtLaunchcode_Click() {
  platform::TextBox& txtLaunchcode = controls_->txtLaunchcode;
  passOver([&] { txtLaunchcode.SetFocus(); });
  passOver([&] { txtLaunchcode.setSelStart(0); });
  passOver([&] { txtLaunchcode.setSelLength(txtLaunchcode.TextLength()); });
}

void PopupGenerator::cmdCopyCode_Click() {
  platform::TextBox& txtHTML = controls_->txtHTML;
  // A refused focus does not end the copy. The selection has to be set before SelText is read, as
  // that is what reaches the clipboard.
  passOver([&] { txtHTML.SetFocus(); });
  passOver([&] { txtHTML.setSelStart(0); });
  passOver([&] { txtHTML.setSelLength(txtHTML.TextLength()); });
  try {
    services_.clipboard.SetText(txtHTML.SelText());
  } catch (const platform::PlatformError&) {
    services_.messageBox.Show(std::string(kClipboardFailed));
  }
}

void PopupGenerator::setApplicationVisible(bool visible) {
  passOver([&] {
    // A null application object is turned into the same error as a missing browser, so both cases
    // end in the surrounding passOver and callers need no check.
    std::shared_ptr<platform::BrowserObject> application = demo().Application();
    if (!application) throw platform::PlatformError(kErrObjectNotSet, "No application object");
    application->setVisible(visible);
  });
}

void PopupGenerator::cmdReset_Click() {
  note_->Clear();
  passOver([&] { controls_->txtHTML.setText(Instructions); });
  passOver([&] { controls_->txtLaunchcode.setText(std::string(kResetLaunchText)); });
  setEnabled({controls_->cmdCopycode}, false);
  setEnabled({controls_->cmdReset}, false);
  const std::initializer_list<std::reference_wrapper<platform::CheckBox>> choices = {
      controls_->chkPosition, controls_->chkPopupsize, controls_->chkAutocenter,
      controls_->chkFullscreen, controls_->chkRandom};
  for (platform::CheckBox& box : choices) {
    passOver([&] { box.setValue(0); });
  }
  setEnabled(controls_->unlockedByReset, true);
  try {
    RunningBrowser = services_.automation.GetObject(std::string(kRunningBrowserClass));
  } catch (const platform::PlatformError&) {
    BrowserRunning = true;
  }
  if (BrowserRunning) setApplicationVisible(false);
  setEnabled({controls_->cmdBuildcode}, true);
  passOver([&] { controls_->mnuUnload.setChecked(false); });
  passOver([&] { controls_->mnuOnLoad.setChecked(false); });
  passOver([&] { controls_->mnuStandardLink.setChecked(true); });
  passOver([&] {
    controls_->lblCurrentmethod.setCaption(
        std::string(gen::LaunchModeItemFor(gen::LaunchMode::StandardLink).MethodLabel));
  });
  passOver([&] { controls_->mnuButtonclick.setChecked(false); });
}

void PopupGenerator::cmdVisitSite_Click() {
  passOver([&] {
    RunningBrowser = services_.automation.GetObject(std::string(kRunningBrowserClass));
    BrowserRunning = true;
  });
  if (BrowserRunning) {
    passOver([&] { DemoBrowser = services_.automation.CreateObject(std::string(kBrowserClass)); });
  }
  try {
    RunningBrowser = services_.automation.GetObject(std::string(kRunningBrowserClass));
  } catch (const platform::PlatformError&) {
    BrowserRunning = true;
  }
  if (BrowserRunning) setApplicationVisible(false);
  passOver([&] { demo().Navigate(std::string(gen::kSiteAddress)); });
  passOver([&] { demo().setWidth(kSiteWidth); });
  passOver([&] { demo().setHeight(kSiteHeight); });
  passOver([&] { demo().setVisible(true); });
}

void PopupGenerator::cmdCloseCodes_Click() { closers_->Show(); }

// Asks the application to end instead of unloading this form, so the call does not go through the
// form's own Unload as the closers window's button does.
void PopupGenerator::cmdClose_Click() { services_.app.End(); }

void PopupGenerator::cmdAbout_Click() { services_.messageBox.Show(AboutText()); }

void PopupGenerator::cmdCheck_Click() {
  std::string settings;
  try {
    settings = gen::WriteSettingsText(ReadGenSettings(*controls_));
  } catch (const gen::SettingsFileError& error) {
    services_.messageBox.Show(error.what());
    return;
  }
  check_->Check(settings);
}

}  // namespace brisklet::windows::generator
