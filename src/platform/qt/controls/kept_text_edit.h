#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>

namespace brisklet::platform::qt {

// The editor of a multi-line text box. Its document holds paragraphs, so its own copy and drag
// would write LF line ends; they write the selected part of the box's kept text instead, CR LF
// included. A paste or drop goes in as plain text, after the box has fitted it (cut it to what
// the box still takes).
class KeptTextEdit : public QPlainTextEdit {
 public:
  // fitInsert is given a text about to be pasted or dropped and the number of characters the
  // selection it replaces holds; it returns what goes in.
  KeptTextEdit(std::function<QString()> keptSelection,
               std::function<QString(QString text, qsizetype replaced)> fitInsert, QWidget* parent);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  std::function<QString()> keptSelection_;
  std::function<QString(QString, qsizetype)> fitInsert_;
};

}  // namespace brisklet::platform::qt
