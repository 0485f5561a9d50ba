#pragma once

#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>

#include "platform/check_runner.h"

namespace brisklet::platform::qt {

// Runs brisklet-gen --check on a QProcess: asynchronous, so the window's thread only hands the
// settings over and collects the report from its event loop. brisklet-gen runs its engine helper
// in a process group of its own and ends that group when terminated, so terminating brisklet-gen
// ends every browser of the check.
class QtCheckRunner : public CheckRunner {
 public:
  // program: brisklet-gen's path; empty when it was not found.
  explicit QtCheckRunner(QString program);
  ~QtCheckRunner() override;
  QtCheckRunner(const QtCheckRunner&) = delete;
  QtCheckRunner& operator=(const QtCheckRunner&) = delete;

  void Start(const CheckRequest& request, Callbacks callbacks) override;
  void Cancel() override;
  bool Running() const override;
  std::vector<std::string> InstalledBrowsers() const override;
  std::unique_ptr<CheckRunner> Another() const override;

  // brisklet-gen beside the running program (bin/brisklet-gen beside bin/brisklet), or in the
  // build tree's src/cli beside src/app; empty when neither is there.
  static QString FindBriskletGen();

 private:
  QString program_;
  QPointer<QProcess> process_;
  // Cancelled runs still ending; the destructor waits for them.
  QList<QPointer<QProcess>> ending_;
};

}  // namespace brisklet::platform::qt
