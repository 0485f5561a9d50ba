#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generator/launch_mode.h"
#include "generator/popup_settings.h"
#include "platform/made_on_first_use.h"
#include "platform/services.h"
#include "windows/generator/popup_generator_controls.h"
#include "windows/generator/start_up_addresses.h"

namespace brisklet::platform {
class BrowserObject;
class Form;
class Object;
}  // namespace brisklet::platform

namespace brisklet::connection {
class CWinInetConnection;
}

namespace brisklet::resizer {
class Resizer;
}

namespace brisklet::windows::closers {
class Davuvirav;
}

namespace brisklet::windows::hints {
class Hints;
}

namespace brisklet::windows::generator {

class CheckWindow;
class CodeNote;

// The program's main window: the options of one popup, the generated code, the commands and
// the news pane. Every service comes in through the Services it is built with; start-up checks
// the connection by asking for probeAddress.
class PopupGenerator {
 public:
  // The window is shown only after the connection probe, so the probe and any dial it leads to
  // share this much time, whatever the network, the buses and NetworkManager do.
  static constexpr std::chrono::milliseconds kProbeBudget{600};

  explicit PopupGenerator(const platform::Services& services,
                          std::string probeAddress = std::string(kProbeAddress));
  ~PopupGenerator();
  PopupGenerator(const PopupGenerator&) = delete;
  PopupGenerator& operator=(const PopupGenerator&) = delete;

  void Show();
  platform::Form& form();

  // The browser object that shows the demonstration popup; empty when none could be made.
  const std::shared_ptr<platform::BrowserObject>& demoBrowser() const { return DemoBrowser; }
  bool browserRunning() const { return BrowserRunning; }
  const std::string& locationSetting() const { return LocationSetting; }

  // The window's controls, looked up when it last loaded; a logic_error before the first load.
  const PopupGeneratorControls& controls() const;
  // The resizer that keeps the controls in proportion while the window is loaded; its
  // ResizeError runs CResize_ResizeError.
  resizer::Resizer* resizer() { return CResize.get(); }
  // The Check in Browsers window, made at the first check; null before.
  CheckWindow* checkWindow() { return check_.ifMade(); }

 private:
  // The handlers of the form's events and of the controls' events.
  void Form_Load();
  void Form_Resize();
  void Form_Unload(int& cancel);
  void CResize_ResizeError(std::int16_t& ErrCode, std::string& ErrDesc);

  void cmdBuildcode_Click();

  void chkPopupsize_Click();
  void chkPosition_Click();
  void chkAutocenter_Click();
  void chkRandom_Click();
  void chkFullScreen_Click();
  void chkLocation_Click();
  void txtWidth_Change();
  void txtHeight_Change();
  void txtTop_Change();
  void txtLeft_Change();
  void UpDownWidth_Change();
  void UpDownHeight_Change();
  void UpDownTop_Change();
  void UpDownLeft_Change();

  void txtLaunchfromLink_Click();
  void mnuStandardLink_Click();
  void mnuButtonclick_Click();
  void mnuOnLoad_Click();
  void mnuUnload_Click();
  void mnuModernCode_Click();
  void txtLaunchcode_Click();
  void cmdCopyCode_Click();
  void cmdReset_Click();
  void cmdVisitSite_Click();
  void cmdCloseCodes_Click();
  void cmdClose_Click();
  void cmdAbout_Click();
  void cmdCheck_Click();

  void wireControls();
  void probeConnection();
  void dialEntry();
  void setEnabled(std::span<const std::reference_wrapper<platform::Control>> controls,
                  bool enabled);
  void setEnabled(std::initializer_list<std::reference_wrapper<platform::Control>> controls,
                  bool enabled);
  void setFeatureBoxesEnabled(bool enabled);
  void setBackColor(std::initializer_list<std::reference_wrapper<platform::TextBox>> textBoxes,
                    std::uint32_t colour);
  void mirrorTextToBar(platform::TextBox& textBox, platform::ScrollBar& scrollBar);
  void mirrorBarToText(platform::ScrollBar& scrollBar, platform::TextBox& textBox);
  void chooseLaunchMode(brisklet::generator::LaunchMode mode);
  void setApplicationVisible(bool visible);
  platform::BrowserObject& demo();
  void setDemoPosition(const brisklet::generator::PopupSettings& settings);

  platform::Services services_;
  std::string probeAddress_;
  std::unique_ptr<platform::Form> form_;
  std::optional<PopupGeneratorControls> controls_;
  std::unique_ptr<hints::Hints> hints_;
  // The line under the code after Generate; goes before the form it writes to.
  std::unique_ptr<CodeNote> note_;

  std::shared_ptr<platform::BrowserObject> DemoBrowser;
  std::shared_ptr<platform::Object> RunningBrowser;
  bool BrowserRunning = false;
  std::string Instructions;
  std::string LocationSetting;
  platform::MadeOnFirstUse<connection::CWinInetConnection> NetConnection;
  std::int32_t DialOption = 0;
  std::unique_ptr<resizer::Resizer> CResize;
  platform::MadeOnFirstUse<closers::Davuvirav> closers_;
  platform::MadeOnFirstUse<CheckWindow> check_;
};

}  // namespace brisklet::windows::generator
