/*
 * Beeps and shows a note under an editor. The first call builds the label as the editor's child;
 * later calls find it by object name, refill it and restart its timer.
 */
#include "platform/qt/controls/detail/cut_notice.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace brisklet::platform::qt {
namespace {

const QString kNoticeName = QStringLiteral("cutNotice");
constexpr int kShownMs = 5000;

}  // namespace

QLabel* cutNoticeOf(const QWidget* editor) {
  return editor->findChild<QLabel*>(kNoticeName, Qt::FindDirectChildrenOnly);
}

void showCutNotice(QWidget* editor, qsizetype limit) {
  QApplication::beep();
  QLabel* notice = cutNoticeOf(editor);
  if (notice == nullptr) {
    notice = new QLabel(editor, Qt::ToolTip | Qt::FramelessWindowHint);
    notice->setObjectName(kNoticeName);
    notice->setPalette(QToolTip::palette());
    notice->setFont(QToolTip::font());
    notice->setAutoFillBackground(true);
    notice->setFrameShape(QFrame::Box);
    notice->setMargin(3);
    auto* timer = new QTimer(notice);
    timer->setSingleShot(true);
    timer->setInterval(kShownMs);
    QObject::connect(timer, &QTimer::timeout, notice, &QWidget::hide);
  }
  notice->setText(
      QStringLiteral("This box takes at most %1 characters; the rest was left out.").arg(limit));
  notice->adjustSize();
  // The ToolTip flag makes the note a window despite its parent, so it is placed in screen
  // coordinates.
  notice->move(editor->mapToGlobal(QPoint(0, editor->height())));
  notice->show();
  notice->raise();
  // Starting a running timer begins its interval again: a second cut after 3000 ms keeps the note
  // until 8000.
  notice->findChild<QTimer*>()->start();
}

}  // namespace brisklet::platform::qt
