#pragma once

#include <memory>
#include <string>
#include <vector>

#include "generator/gen_settings.h"
#include "platform/check_runner.h"
#include "platform/form.h"
#include "windows/generator/check_findings.h"

namespace brisklet::windows::generator {

// The line under the code after Generate (lblCodeNote): what Qt WebEngine did with the code just
// generated, from one check of the chosen launch form in the background, on a check runner of its
// own so that the Check window's check of every engine runs beside it. The code, the locks and
// every other control stay as they are. A newer Generate, Reset, a launch method or code style
// picked after Generate, or closing the window cancels the check and empties the line.
class CodeNote {
 public:
  CodeNote(std::unique_ptr<platform::CheckRunner> runner, platform::Form& form);
  ~CodeNote();
  CodeNote(const CodeNote&) = delete;
  CodeNote& operator=(const CodeNote&) = delete;

  // Checks the code of these settings, as generated; says it is checking until the check ends.
  void Check(const brisklet::generator::GenSettings& settings);
  // Cancels the check and empties the line: the code it was about is gone or no longer matches.
  void Clear();

 private:
  void finished(const platform::CheckEnd& end);
  void show(const std::string& text);

  std::unique_ptr<platform::CheckRunner> runner_;
  platform::Form& form_;
  brisklet::generator::GenSettings settings_;
  std::string json_;
};

// The line for a check of `settings` in Qt WebEngine alone: the chosen form's window when it
// opened one, the lint lines (without the engine's name, which the line gives once), the
// TypeError the classic code meets where the popup is blocked, the "_blank" remark, and which
// browsers F5 checks. `browsers` as CheckRunner::InstalledBrowsers names them.
std::string CodeNoteText(const CheckFindings& findings,
                         const brisklet::generator::GenSettings& settings,
                         const std::vector<std::string>& browsers);

}  // namespace brisklet::windows::generator
