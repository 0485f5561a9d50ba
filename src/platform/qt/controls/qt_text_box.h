#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "platform/form_design.h"
#include "platform/qt/controls/detail/deferred_view.h"
#include "platform/qt/controls/detail/kept_text.h"
#include "platform/qt/controls/detail/text_box_editors.h"
#include "platform/qt/controls/widget_control.h"

namespace brisklet::platform::qt {

// The kept text and the editor that shows it; a base of QtTextBox so that both are made before
// the control's widget base, which takes the editor.
struct TextBoxParts {
  explicit TextBoxParts(const ControlDesign& design, QWidget* parent);
  KeptText kept_;
  std::unique_ptr<TextBoxEditor> editor_;
};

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
class QtTextBox : private TextBoxParts, public WidgetControl<TextBox> {
 public:
  static constexpr qsizetype kLineUserLimit = LineTextBoxEditor::kUserLimit;
  static constexpr qsizetype kMultiLineUserLimit = MultiLineTextBoxEditor::kUserLimit;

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
  // Puts the kept text and selection into the editor now.
  void showText(bool forInput);
  void showSelection();
  // Brings the editor in line on the next turn of the event loop.
  void showLater(bool text);
  void showPending(bool forInput);
  void takeUserEdit();
  void takeUserSelection();
  // Draws the back colour from the desktop's palette as it is now.
  void paintBackColor();

  std::uint32_t backColor_;
  bool painted_ = false;      // a back colour was set: the box no longer just takes the palette's
  bool showing_ = false;      // set while the editor is brought in line with the kept text
  bool textPending_ = false;  // the editor holds an older text than the kept one
  QPointer<DeferredView> deferred_;
};

}  // namespace brisklet::platform::qt
