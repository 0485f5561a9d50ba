#pragma once

#include <memory>
#include <string>

#include "platform/check_runner.h"
#include "platform/form.h"
#include "platform/services.h"

namespace brisklet::windows::generator {

// "Check in Browsers": runs brisklet-gen's engine check of the settings it is given in Qt
// WebEngine and every browser installed (--engine all), through the check runner, and shows a
// row per launch form and engine, where the engines disagree, what the settings meet there and
// which browsers are not installed, with a busy line naming the engines while they run, "Copy as
// Text" and Close. Closing the window, by Close, Escape or its frame, cancels the
// check, which ends every browser it started. One instance, shown without blocking.
class CheckWindow {
 public:
  explicit CheckWindow(const platform::Services& services);
  ~CheckWindow();
  CheckWindow(const CheckWindow&) = delete;
  CheckWindow& operator=(const CheckWindow&) = delete;

  // Shows the window and starts a check of these settings (as --print-settings writes them),
  // cancelling one still running.
  void Check(const std::string& settingsJson);
  platform::Form& form();
  // The report as shown, with line feeds; what Copy as Text copies.
  const std::string& report() const { return report_; }

 private:
  void cmdCopyReport_Click();
  void cmdCloseCheck_Click();
  void Form_Unload(int& cancel);
  void finished(const platform::CheckEnd& end);
  void showReport(const std::string& tail);

  platform::Services services_;
  std::unique_ptr<platform::Form> form_;
  std::string report_;
  std::string json_;  // brisklet-gen's report so far
};

// What the window says under the report when the check has ended.
std::string CheckEndText(const platform::CheckEnd& end);

}  // namespace brisklet::windows::generator
