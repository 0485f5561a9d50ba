#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include "platform/form_design.h"
#include "platform/qt/controls/deferred_view.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// A text box whose text is kept here, exactly as written: Qt's editors turn CR LF into
// paragraph breaks, so the editor only shows the text and the selection, and a user's edit is
// read back with CR LF line ends. Positions count UTF-16 code units of the kept text.
//
// Reads, writes and Change all work on the kept text at once; the editor takes a written text
// and selection on the next turn of the event loop (once for several writes), or before any
// input reaches it, whichever comes first.
//
// Code may write any length. Qt lays out a single-line editor's one line whole at every change,
// a third of a second for a megabyte, so until input reaches it, it may show only the start of
// a long text; the rest is put in before the user can act on it.
//
// What the user pastes, drops or types is held to a length that no real input reaches, so that
// a stray paste of megabytes leaves the window answering; the user is told where a text was
// cut. A box that code filled beyond its limit takes up to the limit more.
class QtTextBox : public WidgetControl<TextBox> {
 public:
  // A single-line box holds a name, a number or an address: web servers refuse request lines
  // beyond 8 to 16 KiB, and browsers open no data: address in a window of its own. It is Qt's
  // own default, and Qt's line editor cuts a paste at its limit at a cost that grows with the
  // square of the limit: 50 ms here, 3.7 s at 256 Ki.
  static constexpr qsizetype kLineUserLimit = 32767;
  // A multi-line box holds code for a page; a megabyte of it is a large page.
  static constexpr qsizetype kMultiLineUserLimit = 1024 * 1024;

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
  // How long the user's input may make the text.
  qsizetype userLimit() const;
  // A paste or drop into the multi-line editor, cut to what the box still takes.
  QString fitInsert(QString text, qsizetype replaced);
  // The part of the kept text that the editor's selection covers, for its copy and drag.
  QString keptSelection() const;
  void takeUserSelection();
  // Draws the back colour from the desktop's palette as it is now.
  void paintBackColor();

  QString text_;
  qsizetype writtenLength_;  // of the text code wrote last
  int selStart_ = 0;
  int selLength_ = 0;
  std::uint32_t backColor_;
  bool painted_ = false;      // a back colour was set: the box no longer just takes the palette's
  bool showing_ = false;      // set while the editor is brought in line with the kept text
  bool textPending_ = false;  // the editor holds an older text than the kept one
  bool partShown_ = false;    // the single-line editor holds only the start of the kept text
  bool cutByEditor_ = false;  // the single-line editor cut what the user put in
  QPointer<DeferredView> deferred_;
};

}  // namespace brisklet::platform::qt
