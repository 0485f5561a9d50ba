#pragma once

#include <QObject>

class QWidget;

namespace brisklet::platform::qt {

// Keeps keys held with Alt or Super (Meta) out of a text editor: they are commands to the
// window (a mnemonic, a menu), never text, although Qt's editors type the character such a key
// makes. The key goes on to the editor's parents as one the editor did not take. AltGr, which
// X11 reports as the group switch or as no modifier at all, still types what it composes.
class CommandKeyFilter : public QObject {
 public:
  // Watches editor; lives as long as it does.
  explicit CommandKeyFilter(QWidget* editor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brisklet::platform::qt
