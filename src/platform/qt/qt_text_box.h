#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include "platform/form_design.h"
#include "platform/qt/deferred_view.h"
#include "platform/qt/widget_control.h"

namespace brisklet::platform::qt {

// A text box whose text is kept here, exactly as written: Qt's editors turn CR LF into
// paragraph breaks, so the editor only shows the text and the selection, and a user's edit is
// read back with CR LF line ends. Positions count UTF-16 code units of the kept text.
//
// Reads, writes and Change all work on the kept text at once; the editor takes a written text
// and selection on the next turn of the event loop (once for several writes), or before any
// input reaches it, whichever comes first.
//
// A single-line editor takes any length from the user. Qt lays out its one line whole at every
// change, a third of a second for a megabyte, so until input reaches it, it may show only the
// start of a long text; the rest is put in before the user can act on it.
class QtTextBox : public WidgetControl<TextBox> {
 public:
  QtTextBox(const ControlDesign& design, QWidget* parent, TwipsScale scale);
  ~QtTextBox() override;
  QtTextBox(const QtTextBox&) = delete;
  QtTextBox& operator=(const QtTextBox&) = delete;

  std::string Text() const override;
  void setText(const std::string& text) override;
  std::uint32_t BackColor() const override;
  void setBackColor(std::uint32_t color) override;
  int SelStart() const override;
  void setSelStart(int start) override;
  int SelLength() const override;
  void setSelLength(int length) override;
  std::string SelText() const override;
  int TextLength() const override;
  void SetFocus() override;

 private:
  QLineEdit* lineEdit() const;
  QPlainTextEdit* plainEdit() const;
  QString shownText() const;
  int shownPosition(int position) const;
  int keptPosition(int shownPosition) const;
  // How much of the kept text, from its start, the single-line editor is to hold.
  qsizetype lineShownLength(bool forInput) const;
  // Puts the kept text and selection into the editor now.
  void showText(bool forInput);
  void showSelection();
  // Brings the editor in line on the next turn of the event loop.
  void showLater(bool text);
  void showPending(bool forInput);
  void takeUserEdit();
  // The part of the kept text that the editor's selection covers, for its copy and drag.
  QString keptSelection() const;
  void takeUserSelection();
  // Draws the back colour from the desktop's palette as it is now.
  void paintBackColor();

  QString text_;
  int selStart_ = 0;
  int selLength_ = 0;
  std::uint32_t backColor_;
  bool painted_ = false;      // a back colour was set: the box no longer just takes the palette's
  bool showing_ = false;      // set while the editor is brought in line with the kept text
  bool textPending_ = false;  // the editor holds an older text than the kept one
  bool partShown_ = false;    // the single-line editor holds only the start of the kept text
  QPointer<DeferredView> deferred_;
};

}  // namespace brisklet::platform::qt
