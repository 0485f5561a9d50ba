#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

namespace brisklet::platform::qt {

// The editor of a multi-line text box. Its document holds paragraphs, so its own copy and drag
// would write LF line ends; they write the selected part of the box's kept text instead, CR LF
// included.
class KeptTextEdit : public QPlainTextEdit {
 public:
  KeptTextEdit(std::function<QString()> keptSelection, QWidget* parent);

 protected:
  QMimeData* createMimeDataFromSelection() const override;

 private:
  std::function<QString()> keptSelection_;
};

}  // namespace brisklet::platform::qt
