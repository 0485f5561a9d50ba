#include "windows/generator/popup_generator.h"

#include <chrono>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "connection/connection_error.h"
#include "connection/cwininet_connection.h"
#include "generator/builtin_texts.h"
#include "generator/form_reading.h"
#include "generator/launch_code.h"
#include "generator/modern_profile.h"
#include "generator/name_checks.h"
#include "generator/popup_script.h"
#include "platform/browser.h"
#include "platform/connection_services.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/platform_error.h"
#include "resizer/resizer.h"
#include "windows/closers/davuvirav.h"
#include "windows/generator/about_text.h"
#include "windows/generator/instructions.h"
#include "windows/generator/popup_form_view.h"
#include "windows/generator/popup_generator_form.h"
#include "windows/generator/start_up_addresses.h"
#include "windows/hints/hints.h"

namespace brisklet::windows::generator {
namespace {

using platform::passOver;
namespace gen = brisklet::generator;

constexpr std::string_view kBrowserClass = "InternetExplorer.Application";
constexpr std::string_view kRunningBrowserClass = "IE.Application";
constexpr std::uint32_t kButtonFaceColour = 0x8000000F;     // a locked box
constexpr std::uint32_t kHighlightTextColour = 0x8000000E;  // a box the user may edit
constexpr std::string_view kResetLaunchText = "Launch code used in launching page to trigger popup";
constexpr std::string_view kClipboardFailed =
    "The code could not be copied to the clipboard. Close the program that holds the clipboard "
    "open and press \"Grab Code\" again.";
constexpr std::int16_t kSiteWidth = 420;
constexpr std::int16_t kSiteHeight = 360;
constexpr int kSpinnerMax = 4300;
constexpr std::int32_t kAutodialForceOnline = 1;
// "Object variable not set": a browser call with no browser object behind it.
constexpr int kErrObjectNotSet = 91;

}  // namespace

PopupGenerator::PopupGenerator(const platform::Services& services, std::string probeAddress)
    : services_(services),
      probeAddress_(std::move(probeAddress)),
      form_(services.forms.CreateForm(PopupGeneratorForm())),
      view_(std::make_unique<PopupFormView>(*form_, services.messageBox)),
      hints_(std::make_unique<hints::Hints>(*form_, services.tooltips, services.app)) {
  form_->onLoad = [this] {
    wireControls();
    Form_Load();
  };
  form_->onResize = [this] { Form_Resize(); };
  form_->onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

PopupGenerator::~PopupGenerator() = default;

void PopupGenerator::Show() { form_->Show(); }

platform::Form& PopupGenerator::form() { return *form_; }

void PopupGenerator::wireControls() {
  form_->checkBox("chkPopupsize").onClick = [this] { chkPopupsize_Click(); };
  form_->checkBox("chkFullscreen").onClick = [this] { chkFullScreen_Click(); };
  form_->checkBox("chkPosition").onClick = [this] { chkPosition_Click(); };
  form_->checkBox("chkAutocenter").onClick = [this] { chkAutocenter_Click(); };
  form_->checkBox("chkRandom").onClick = [this] { chkRandom_Click(); };
  form_->checkBox("chkLocation").onClick = [this] { chkLocation_Click(); };
  form_->checkBox("chkHints").onClick = [this] { hints_->chkHints_Click(); };
  form_->textBox("txtWidth").onChange = [this] { txtWidth_Change(); };
  form_->textBox("txtHeight").onChange = [this] { txtHeight_Change(); };
  form_->textBox("txtTop").onChange = [this] { txtTop_Change(); };
  form_->textBox("txtLeft").onChange = [this] { txtLeft_Change(); };
  form_->scrollBar("UpDownWidth").onChange = [this] { UpDownWidth_Change(); };
  form_->scrollBar("UpDownHeight").onChange = [this] { UpDownHeight_Change(); };
  form_->scrollBar("UpDownTop").onChange = [this] { UpDownTop_Change(); };
  form_->scrollBar("UpDownLeft").onChange = [this] { UpDownLeft_Change(); };
  form_->textBox("txtLaunchfromLink").onClick = [this] { txtLaunchfromLink_Click(); };
  form_->menuItem("mnuOnLoad").onClick = [this] { mnuOnLoad_Click(); };
  form_->menuItem("mnuUnload").onClick = [this] { mnuUnload_Click(); };
  form_->menuItem("mnuModernCode").onClick = [this] { mnuModernCode_Click(); };
  form_->menuItem("mnuStandardLink").onClick = [this] { mnuStandardLink_Click(); };
  form_->menuItem("mnuButtonclick").onClick = [this] { mnuButtonclick_Click(); };
  form_->textBox("txtLaunchcode").onClick = [this] { txtLaunchcode_Click(); };
  form_->commandButton("cmdBuildcode").onClick = [this] { cmdBuildcode_Click(); };
  form_->commandButton("cmdCopycode").onClick = [this] { cmdCopyCode_Click(); };
  form_->commandButton("cmdReset").onClick = [this] { cmdReset_Click(); };
  form_->commandButton("cmdVisitSite").onClick = [this] { cmdVisitSite_Click(); };
  form_->commandButton("cmdCloseCodes").onClick = [this] { cmdCloseCodes_Click(); };
  form_->commandButton("cmdClose").onClick = [this] { cmdClose_Click(); };
  form_->commandButton("cmdAbout").onClick = [this] { cmdAbout_Click(); };
}

void PopupGenerator::Form_Load() {
  passOver([&] { probeConnection(); });
  passOver([&] { DemoBrowser = services_.automation.CreateObject(std::string(kBrowserClass)); });
  Instructions = BuildInstructions();
  passOver([&] { form_->textBox("txtHTML").setText(Instructions); });
  platform::CheckBox& chkHints = form_->checkBox("chkHints");
  passOver([&] { chkHints.setValue(1); });
  hints_->SetHints(chkHints.Value() != 0);
  passOver([&] {
    form_->webBrowser("WebBrowser1").Navigate(std::string(gen::SiteAddress) + "/popup_news.htm");
  });
  CResize = std::make_unique<resizer::Resizer>();
  CResize->onResizeError = [this](std::int16_t& ErrCode, std::string& ErrDesc) {
    CResize_ResizeError(ErrCode, ErrDesc);
  };
}

void PopupGenerator::probeConnection() {
  platform::ConnectionServices& net = services_.connection;
  const platform::ConnectionTimeBudget budget(net, kProbeBudget);
  if (!net.InternetGetConnectedState(nullptr, 0)) return;
  const platform::InternetHandle session =
      net.InternetOpen("", platform::kInternetOpenTypePreconfig, "", "", 0);
  if (session == 0) return;
  const platform::InternetHandle request = net.InternetOpenUrl(session, probeAddress_, "", 0, 0, 0);
  if (request == 0) dialEntry();
  // Closing the session closes the probe request with it.
  net.InternetCloseHandle(session);
}

void PopupGenerator::dialEntry() {
  DialOption = kAutodialForceOnline;
  if (!NetConnection) {
    NetConnection = std::make_unique<connection::CWinInetConnection>(services_.connection);
  }
  try {
    NetConnection->Dial(form_->hWnd(), std::string(DialEntryName), DialOption, false);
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
  hints_->SetHints(false);
  CResize.reset();
}

void PopupGenerator::CResize_ResizeError(std::int16_t& /*ErrCode*/, std::string& /*ErrDesc*/) {
  services_.messageBox.Show("Resize Error");
}

platform::BrowserObject& PopupGenerator::demo() {
  if (!DemoBrowser) throw platform::PlatformError(kErrObjectNotSet, "No browser object");
  return *DemoBrowser;
}

void PopupGenerator::setEnabled(std::initializer_list<std::string_view> names, bool enabled) {
  for (std::string_view name : names) {
    passOver([&] { form_->control(name).setEnabled(enabled); });
  }
}

void PopupGenerator::setBackColor(std::initializer_list<std::string_view> textBoxes,
                                  std::uint32_t colour) {
  for (std::string_view name : textBoxes) {
    passOver([&] { form_->textBox(name).setBackColor(colour); });
  }
}

void PopupGenerator::cmdBuildcode_Click() {
  setEnabled({"cmdCopycode", "cmdReset"}, true);
  setEnabled({"cmdBuildcode"}, false);
  setEnabled(
      {"chkFullscreen", "chkAutocenter", "chkPopupsize", "chkPosition", "UpDownWidth",
       "UpDownHeight", "txtWidth", "txtHeight", "txtTop", "txtLeft", "UpDownTop", "UpDownLeft"},
      false);
  setBackColor({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFaceColour);
  setEnabled({"chkRandom", "chkLocation", "chkDirectories", "chkMenubar", "chkToolbar",
              "chkStatusbar", "chkScrollbar", "chkResizable", "chkDependent", "txtFunctionname",
              "txtPopupname", "txtPopupURL", "optFront", "optBack"},
             false);
  for (const gen::EmptyBoxDefault& box : gen::EmptyBoxDefaults()) {
    passOver([&] {
      platform::TextBox& textBox = form_->textBox(box.TextBox);
      if (textBox.Text().empty()) textBox.setText(std::string(box.Text));
    });
  }

  if (gen::ValidatePopupSettings(*view_) == gen::CheckAnswer::Stop) return;
  gen::PopupSettings settings = gen::ReadPopupSettings(*view_);
  // The modern code has no unload form; like a failed check, the message stops Generate.
  const bool modern = form_->menuItem("mnuModernCode").Checked();
  if (modern && gen::ResolveLaunchMode(*view_).Mode == gen::LaunchMode::OnUnload) {
    services_.messageBox.Show(std::string(gen::ModernUnloadMessage()));
    return;
  }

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

  passOver(
      [&] { LocationSetting = std::string(gen::FeatureValue(view_->isTicked("chkLocation"))); });
  passOver([&] { demo().setMenuBar(settings.Features.Menubar); });
  passOver([&] { demo().setToolBar(settings.Features.Toolbar); });
  passOver([&] { demo().setStatusBar(settings.Features.Status); });
  passOver([&] { demo().setResizable(settings.Features.Resizable); });

  passOver([&] {
    form_->textBox("txtHTML").setText(
        modern ? gen::BuildModernScriptElement(gen::BuildModernPopupSource(settings), {})
               : gen::BuildPopupScript(settings, LocationSetting));
  });
  const gen::LaunchModeChoice choice = gen::ResolveLaunchMode(*view_);
  settings.Mode = choice.Mode;
  passOver([&] {
    form_->textBox("txtLaunchcode")
        .setText(modern ? gen::BuildModernLaunchCode(settings) : gen::BuildLaunchCode(settings));
  });
  if (choice.RestoreStandardLinkMark) {
    const gen::LaunchModeItem& standardLink = gen::LaunchModeItemFor(gen::LaunchMode::StandardLink);
    passOver([&] { form_->menuItem(standardLink.MenuItem).setChecked(true); });
    passOver([&] {
      form_->label("lblCurrentmethod").setCaption(std::string(standardLink.MethodLabel));
    });
  }
  passOver([&] { demo().setVisible(true); });
}

void PopupGenerator::setDemoPosition(const gen::PopupSettings& settings) {
  if (settings.UseFullScreen) {
    passOver([&] { demo().setFullScreen(true); });
  } else if (settings.UseAutoCenter) {
    const platform::Screen& screen = services_.screen;
    passOver([&] {
      const double screenHeight = screen.Height() / screen.TwipsPerPixelY();
      const double top = (screenHeight - platform::ToInt16(settings.HeightText)) / 2;
      demo().setTop(top);
    });
    passOver([&] {
      const double screenWidth = screen.Width() / screen.TwipsPerPixelX();
      const double left = (screenWidth - platform::ToInt16(settings.WidthText)) / 2;
      demo().setLeft(left);
    });
  } else {
    passOver([&] { demo().setTop(settings.TopText); });
    passOver([&] { demo().setLeft(settings.LeftText); });
  }
}

void PopupGenerator::chkPopupsize_Click() {
  const bool ticked = form_->checkBox("chkPopupsize").Value() == 1;
  setEnabled({"UpDownWidth", "UpDownHeight", "txtWidth", "txtHeight"}, ticked);
  setBackColor({"txtWidth", "txtHeight"}, ticked ? kHighlightTextColour : kButtonFaceColour);
  setEnabled({"chkFullscreen"}, !ticked);
}

void PopupGenerator::chkPosition_Click() {
  const bool ticked = form_->checkBox("chkPosition").Value() == 1;
  setEnabled({"UpDownTop", "UpDownLeft", "txtTop", "txtLeft"}, ticked);
  setBackColor({"txtTop", "txtLeft"}, ticked ? kHighlightTextColour : kButtonFaceColour);
  setEnabled({"chkAutocenter"}, !ticked);
}

void PopupGenerator::chkAutocenter_Click() {
  const bool ticked = form_->checkBox("chkAutocenter").Value() == 1;
  setEnabled(
      {"chkFullscreen", "chkRandom", "chkPosition", "UpDownTop", "UpDownLeft", "txtTop", "txtLeft"},
      !ticked);
  setBackColor({"txtTop", "txtLeft"}, ticked ? kButtonFaceColour : kHighlightTextColour);
}

void PopupGenerator::chkRandom_Click() {
  const bool ticked = form_->checkBox("chkRandom").Value() == 1;
  setEnabled({"chkFullscreen", "chkAutocenter", "chkPopupsize", "chkPosition"}, !ticked);
  setEnabled({"UpDownWidth", "UpDownHeight", "txtWidth", "txtHeight", "txtTop", "txtLeft",
              "UpDownTop", "UpDownLeft"},
             false);
  setBackColor({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFaceColour);
}

void PopupGenerator::chkFullScreen_Click() {
  const auto featureBoxes = {"chkLocation",  "chkDirectories", "chkMenubar",   "chkToolbar",
                             "chkStatusbar", "chkScrollbar",   "chkResizable", "chkDependent"};
  if (form_->checkBox("chkFullscreen").Value() == 1) {
    setEnabled({"chkAutocenter", "chkPopupsize", "chkPosition", "UpDownWidth", "UpDownHeight",
                "txtWidth", "txtHeight", "txtTop", "txtLeft", "UpDownTop", "UpDownLeft"},
               false);
    setBackColor({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFaceColour);
    setEnabled({"chkRandom"}, false);
    for (std::string_view box : featureBoxes) setEnabled({box}, false);
  } else {
    setEnabled(
        {"chkRandom", "chkAutocenter", "chkPopupsize", "chkPosition", "UpDownWidth", "UpDownHeight",
         "UpDownTop", "UpDownLeft", "txtWidth", "txtHeight", "txtTop", "txtLeft"},
        true);
    setBackColor({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kHighlightTextColour);
    for (std::string_view box : featureBoxes) setEnabled({box}, true);
  }
}

void PopupGenerator::chkLocation_Click() {
  LocationSetting = std::string(gen::FeatureValue(form_->checkBox("chkLocation").Value() == 1));
}

// Only a whole number the bar can stand at reaches it; any other text stays as typed, since
// Generate reads the boxes and not the bars.
void PopupGenerator::mirrorTextToBar(std::string_view textBox, std::string_view scrollBar) {
  const std::string text = form_->textBox(textBox).Text();
  if (text.empty()) return;
  if (!platform::IsNumeric(text) || text.find('-') != std::string::npos) return;
  passOver([&] {
    const std::int16_t value = platform::ToInt16(text);
    if (value > kSpinnerMax) return;
    form_->scrollBar(scrollBar).setValue(value);
  });
}

void PopupGenerator::mirrorBarToText(std::string_view scrollBar, std::string_view textBox) {
  form_->textBox(textBox).setText(std::to_string(form_->scrollBar(scrollBar).Value()));
}

void PopupGenerator::txtWidth_Change() { mirrorTextToBar("txtWidth", "UpDownWidth"); }
void PopupGenerator::txtHeight_Change() { mirrorTextToBar("txtHeight", "UpDownHeight"); }
void PopupGenerator::txtTop_Change() { mirrorTextToBar("txtTop", "UpDownTop"); }
void PopupGenerator::txtLeft_Change() { mirrorTextToBar("txtLeft", "UpDownLeft"); }
void PopupGenerator::UpDownWidth_Change() { mirrorBarToText("UpDownWidth", "txtWidth"); }
void PopupGenerator::UpDownHeight_Change() { mirrorBarToText("UpDownHeight", "txtHeight"); }
void PopupGenerator::UpDownTop_Change() { mirrorBarToText("UpDownTop", "txtTop"); }
void PopupGenerator::UpDownLeft_Change() { mirrorBarToText("UpDownLeft", "txtLeft"); }

void PopupGenerator::txtLaunchfromLink_Click() {
  services_.popupMenu.PopupMenu(*form_, "mnuLaunch");
}

void PopupGenerator::chooseLaunchMode(gen::LaunchMode mode) {
  const gen::LaunchModeItem& chosen = gen::LaunchModeItemFor(mode);
  platform::MenuItem& item = form_->menuItem(chosen.MenuItem);
  item.setChecked(!item.Checked());
  if (item.Checked()) {
    form_->label("lblCurrentmethod").setCaption(std::string(chosen.MethodLabel));
  }
  for (const gen::LaunchModeItem& other : gen::LaunchModeItems()) {
    if (other.Mode == mode) continue;
    platform::MenuItem& otherItem = form_->menuItem(other.MenuItem);
    if (otherItem.Checked()) otherItem.setChecked(false);
  }
}

void PopupGenerator::mnuStandardLink_Click() { chooseLaunchMode(gen::LaunchMode::StandardLink); }
void PopupGenerator::mnuButtonclick_Click() { chooseLaunchMode(gen::LaunchMode::ButtonClick); }
void PopupGenerator::mnuOnLoad_Click() { chooseLaunchMode(gen::LaunchMode::OnLoad); }
void PopupGenerator::mnuUnload_Click() { chooseLaunchMode(gen::LaunchMode::OnUnload); }

// The code's style, apart from the launch method: its mark toggles and touches no other item.
void PopupGenerator::mnuModernCode_Click() {
  platform::MenuItem& item = form_->menuItem("mnuModernCode");
  item.setChecked(!item.Checked());
}

void PopupGenerator::txtLaunchcode_Click() {
  platform::TextBox& txtLaunchcode = form_->textBox("txtLaunchcode");
  passOver([&] { txtLaunchcode.SetFocus(); });
  passOver([&] { txtLaunchcode.setSelStart(0); });
  passOver([&] { txtLaunchcode.setSelLength(txtLaunchcode.TextLength()); });
}

void PopupGenerator::cmdCopyCode_Click() {
  platform::TextBox& txtHTML = form_->textBox("txtHTML");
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
    std::shared_ptr<platform::BrowserObject> application = demo().Application();
    if (!application) throw platform::PlatformError(kErrObjectNotSet, "No application object");
    application->setVisible(visible);
  });
}

void PopupGenerator::cmdReset_Click() {
  passOver([&] { form_->textBox("txtHTML").setText(Instructions); });
  passOver([&] { form_->textBox("txtLaunchcode").setText(std::string(kResetLaunchText)); });
  setEnabled({"cmdCopycode"}, false);
  setEnabled({"cmdReset"}, false);
  for (std::string_view box :
       {"chkPosition", "chkPopupsize", "chkAutocenter", "chkFullscreen", "chkRandom"}) {
    passOver([&] { form_->checkBox(box).setValue(0); });
  }
  setEnabled(
      {"chkPopupsize", "chkFullscreen", "chkPosition", "chkAutocenter", "chkRandom", "chkLocation",
       "chkDirectories", "chkMenubar", "chkToolbar", "chkStatusbar", "chkScrollbar", "chkResizable",
       "chkDependent", "txtFunctionname", "txtPopupname", "txtPopupURL", "optFront", "optBack"},
      true);
  try {
    RunningBrowser = services_.automation.GetObject(std::string(kRunningBrowserClass));
  } catch (const platform::PlatformError&) {
    BrowserRunning = true;
  }
  if (BrowserRunning) setApplicationVisible(false);
  setEnabled({"cmdBuildcode"}, true);
  passOver([&] { form_->menuItem("mnuUnload").setChecked(false); });
  passOver([&] { form_->menuItem("mnuOnLoad").setChecked(false); });
  passOver([&] { form_->menuItem("mnuStandardLink").setChecked(true); });
  passOver([&] {
    form_->label("lblCurrentmethod")
        .setCaption(std::string(gen::LaunchModeItemFor(gen::LaunchMode::StandardLink).MethodLabel));
  });
  passOver([&] { form_->menuItem("mnuButtonclick").setChecked(false); });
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
  passOver([&] { demo().Navigate(std::string(gen::SiteAddress)); });
  passOver([&] { demo().setWidth(kSiteWidth); });
  passOver([&] { demo().setHeight(kSiteHeight); });
  passOver([&] { demo().setVisible(true); });
}

void PopupGenerator::cmdCloseCodes_Click() {
  if (!closers_) closers_ = std::make_unique<closers::Davuvirav>(services_);
  closers_->Show();
}

void PopupGenerator::cmdClose_Click() { services_.app.End(); }

void PopupGenerator::cmdAbout_Click() { services_.messageBox.Show(AboutText()); }

}  // namespace brisklet::windows::generator
