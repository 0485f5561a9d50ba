/*
 * Builds the check window and runs one engine check at a time through the check runner. Check
 * cancels the previous run, shows the form, empties the buffers and starts the runner with three
 * callbacks: output collects JSON in json_, messages go straight to the report box, and finished
 * parses the JSON and, if it is readable, replaces those messages with the laid-out report.
 * report_ keeps plain line feeds, while the box gets a copy with CR LF. The callbacks capture
 * this, so the destructor cancels the run before the members go.
 */
#include "windows/generator/check_window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form_design.h"
#include "platform/platform_error.h"
#include "windows/generator/check_findings.h"

namespace brisklet::windows::generator {
namespace {

using platform::CheckEnd;

// How to get the engine check, said whenever it could not run.
constexpr char kHowToInstall[] =
    "The check needs brisklet-gen and its engine helper (libexec/brisklet/brisklet-gen-check) "
    "installed with this program, and Qt WebEngine (Debian: apt-get install libqt6webengine6 "
    "libqt6webenginecore6-bin); with the brisklet package installed all of them are there.";

platform::FormDesign checkWindowDesign() {
  const platform::FontDesign font{.name = "Arial", .size = 9};
  const platform::FontDesign code{.name = "Courier New", .size = 9};
  platform::ControlDesign report =
      platform::TextBoxRow("txtReport", "", {120, 480, 9375, 4455}, "", code);
  report.multiLine = true;
  report.accessibleName = "Check report";
  platform::FormDesign design;
  design.name = "CheckWindow";
  design.caption = "Check in Browsers";
  design.clientWidth = 9615;
  design.clientHeight = 5595;
  design.sizable = false;
  design.font = font;
  design.controls = {
      platform::LabelRow("lblCheckStatus", "", {120, 120, 9375, 255}, "", font),
      report,
      platform::CommandButtonRow("cmdCopyReport", {120, 5085, 1575, 375}, "Copy as Text", font),
      platform::CommandButtonRow("cmdCloseCheck", {7920, 5085, 1575, 375}, "Close", font),
  };
  // Escape acts as this button, which unloads the form and so cancels the check, as the status
  // line promises.
  design.cancelButton = "cmdCloseCheck";
  return design;
}

// The report box takes the window's line breaks.
std::string withCrLf(const std::string& text) {
  std::string out;
  // Leaves room for one added '\r' per 16 characters; a text with more line breaks only makes the
  // string grow.
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

std::string CheckEndText(const CheckEnd& end) {
  // The exit code is looked at only for Exited; the other two endings return here with the
  // runner's detail.
  switch (end.how) {
    case CheckEnd::How::NotFound:
      return "The check could not run: " + end.detail + " " + kHowToInstall;
    case CheckEnd::How::Crashed:
      return "The check stopped: " + end.detail;
    case CheckEnd::How::Exited:
      break;
  }
  switch (end.exitCode) {
    case 0:
      return "Done: every launch form opened a popup window.";
    case 3:
      return "Done: a launch form did not open a popup window (see its row).";
    case 69:
      return std::string("No browser engine could run (see above). ") + kHowToInstall;
    default:
      return "The check ended with code " + std::to_string(end.exitCode) + " (see above).";
  }
}

namespace {

// The status line keeps to one line; what to do about a failure goes into the report.
bool reportsItsEnd(const CheckEnd& end) {
  // Codes 0 and 3 both mean the check ran to its end; 3 is a result about the forms, not a failure
  // to run.
  return end.how != CheckEnd::How::Exited || (end.exitCode != 0 && end.exitCode != 3);
}

// A check of several engines where one could not run still reports the others.
bool someEngineRan(const std::optional<CheckFindings>& findings) {
  return findings &&
         std::any_of(findings->engines.begin(), findings->engines.end(),
                     [](const EngineFindings& engine) { return engine.failure.empty(); });
}

std::string statusText(const CheckEnd& end, bool engineRan) {
  // Has to come before the reportsItsEnd test, which is true for 69 as well. If one engine failed
  // and Firefox ran, the line says "Done" and not that no engine could run.
  if (engineRan && end.how == CheckEnd::How::Exited && end.exitCode == 69) {
    return "Done: an engine could not run (see its line below).";
  }
  if (!reportsItsEnd(end)) return CheckEndText(end);
  if (end.how == CheckEnd::How::NotFound) return "The check could not run: how to get it is below.";
  if (end.how == CheckEnd::How::Crashed) return "The check stopped: see below.";
  if (end.exitCode == 69) return "No browser engine could run: what is missing is below.";
  return "The check ended with code " + std::to_string(end.exitCode) + ".";
}

}  // namespace

CheckWindow::CheckWindow(const platform::Services& services)
    : services_(services), form_(services.forms.CreateForm(checkWindowDesign())) {
  // The click handlers are set at each load because a form builds its controls afresh every time
  // it loads.
  form_->onLoad = [this] {
    form_->commandButton("cmdCopyReport").onClick = [this] { cmdCopyReport_Click(); };
    form_->commandButton("cmdCloseCheck").onClick = [this] { cmdCloseCheck_Click(); };
  };
  form_->onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

CheckWindow::~CheckWindow() {
  services_.checkRunner.Cancel();
  // form_ is destroyed after this body, so an unload at that point must not call back into an
  // object already being torn down.
  form_->onUnload = nullptr;
}

platform::Form& CheckWindow::form() { return *form_; }

void CheckWindow::Check(const std::string& settingsJson) {
  // The old run is cancelled before the buffers are emptied, so that its output does not end up in
  // the new report.
  services_.checkRunner.Cancel();
  form_->Show();
  report_.clear();
  json_.clear();
  form_->textBox("txtReport").setText("");
  // "qt" is put first by hand, as the runner is asked only for the browsers installed beside it.
  // The list serves the caption; the run itself asks for "all".
  std::vector<std::string> engines{"qt"};
  for (std::string& browser : services_.checkRunner.InstalledBrowsers()) {
    engines.push_back(std::move(browser));
  }
  form_->label("lblCheckStatus")
      .setCaption("Checking in " + EngineTitles(engines) + "\xE2\x80\xA6 (Escape cancels)");
  services_.checkRunner.Start({.settingsJson = settingsJson, .engine = "all"},
                              {.output = [this](const std::string& text) { json_ += text; },
                               .messages = [this](const std::string& text) { showReport(text); },
                               .finished = [this](const CheckEnd& end) { finished(end); }});
}

void CheckWindow::showReport(const std::string& tail) {
  report_ += tail;
  // The text is kept even when the form is not loaded; only the box, which needs a loaded form, is
  // skipped.
  if (form_->IsLoaded()) form_->textBox("txtReport").setText(withCrLf(report_));
}

void CheckWindow::finished(const CheckEnd& end) {
  // Once the window is closed there are no controls to write to, so a late ending is dropped.
  if (!form_->IsLoaded()) return;
  // Parsed only now, since the output arrives in pieces and is not complete JSON before the end.
  const std::optional<CheckFindings> findings = ReadCheckFindings(json_);
  const bool engineRan = someEngineRan(findings);
  // What brisklet-gen said on standard error is the report only when it gave none: with one, the
  // report's own lines say which engine could not run.
  if (findings) {
    report_.clear();
    showReport(CheckFindingsText(*findings));
  }
  form_->label("lblCheckStatus").setCaption(statusText(end, engineRan));
  // With code 69 and no engine run, the report gains the installation hint; if one ran, the failed
  // engine's own line is enough.
  if (reportsItsEnd(end) && !engineRan) {
    // Said in the report too, so that Copy as Text carries it.
    showReport((report_.empty() || report_.back() == '\n' ? "" : "\n") + CheckEndText(end) + "\n");
  }
}

void CheckWindow::cmdCopyReport_Click() {
  try {
    services_.clipboard.SetText(report_);
  } catch (const platform::PlatformError& error) {
    services_.messageBox.Show(error.what());
  }
}

void CheckWindow::cmdCloseCheck_Click() { form_->Unload(); }

// Leaving the parameter untouched lets the unload go ahead.
void CheckWindow::Form_Unload(int& /*cancel*/) { services_.checkRunner.Cancel(); }

}  // namespace brisklet::windows::generator
