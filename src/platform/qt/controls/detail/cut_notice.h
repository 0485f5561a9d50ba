#pragma once

#include <QtGlobal>

class QLabel;
class QWidget;

namespace brisklet::platform::qt {

// Tells the user, in a small note just under editor, that what they pasted, dropped or typed
// was cut at the box's limit of limit characters; with a beep. Keys leave the note alone (a
// tooltip would go with the release of Ctrl+V's V); it goes by itself after a few seconds.
void showCutNotice(QWidget* editor, qsizetype limit);

// The editor's note, nullptr before the first.
QLabel* cutNoticeOf(const QWidget* editor);

}  // namespace brisklet::platform::qt
