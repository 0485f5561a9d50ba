#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "platform/form_design.h"

class QLineEdit;
class QWidget;

namespace brisklet::platform::qt {

class KeptText;
class KeptTextEdit;

// The editor of a text box: a single-line or a multi-line Qt editor that shows the box's kept
// text and selection and hands back what the user did to them.
class TextBoxEditor {
 public:
  // What the user left in the editor, in kept form.
  struct Edit {
    QString text;
    // Where the editor cut a character of two units in half at its length limit, and the half
    // was taken off; -1 for none.
    int cutAt = -1;
  };

  virtual ~TextBoxEditor() = default;
  TextBoxEditor(const TextBoxEditor&) = delete;
  TextBoxEditor& operator=(const TextBoxEditor&) = delete;

  // The editor that fits the design, showing kept, which must outlive it.
  static std::unique_ptr<TextBoxEditor> make(const ControlDesign& design, QWidget* parent,
                                             const KeptText& kept);

  virtual QWidget& widget() const = 0;
  // The part of the editor beside its widget that takes the mouse (a scroll area's viewport),
  // or nullptr.
  virtual QWidget* viewport() const = 0;
  // Runs clicked on a click, edited when the editor's text changes, selected when its selection
  // or caret moves.
  virtual void connect(std::function<void()> clicked, std::function<void()> edited,
                       std::function<void()> selected) = 0;

  // Puts the kept text into the editor, and then the selection. Until input comes, a long text
  // may go in only in part.
  virtual void showText(bool forInput) = 0;
  virtual void showSelection() = 0;
  // The editor holds only the start of the kept text.
  virtual bool showsPart() const { return false; }
  // The editor holds only the start of the kept text and is now to take all of it.
  virtual bool wholeTextDue(bool /*forInput*/) const { return false; }

  // The user's edit; the editor forgets a cut it reported.
  virtual Edit takeEdit() = 0;
  // The editor's selection, in shown positions.
  virtual std::pair<int, int> shownSelection() const = 0;

 protected:
  explicit TextBoxEditor(const KeptText& kept) : kept_(kept) {}
  const KeptText& kept_;
};

// A single-line box holds a name, a number or an address: web servers refuse request lines
// beyond 8 to 16 KiB, and browsers open no data: address in a window of its own. It is Qt's own
// default, and Qt's line editor cuts a paste at its limit at a cost that grows with the square
// of the limit: 50 ms here, 3.7 s at 256 Ki.
class LineTextBoxEditor : public TextBoxEditor {
 public:
  static constexpr qsizetype kUserLimit = 32767;

  LineTextBoxEditor(const ControlDesign& design, QWidget* parent, const KeptText& kept);

  QWidget& widget() const override;
  QWidget* viewport() const override { return nullptr; }
  void connect(std::function<void()> clicked, std::function<void()> edited,
               std::function<void()> selected) override;
  void showText(bool forInput) override;
  void showSelection() override;
  bool showsPart() const override { return partShown_; }
  bool wholeTextDue(bool forInput) const override;
  Edit takeEdit() override;
  std::pair<int, int> shownSelection() const override;

 private:
  // How much of the kept text, from its start, the editor is to hold.
  qsizetype shownLength(bool forInput) const;

  QLineEdit* edit_;
  bool partShown_ = false;    // the editor holds only the start of the kept text
  bool cutByEditor_ = false;  // the editor cut what the user put in
};

// A multi-line box holds code for a page; a megabyte of it is a large page.
class MultiLineTextBoxEditor : public TextBoxEditor {
 public:
  static constexpr qsizetype kUserLimit = 1024 * 1024;

  MultiLineTextBoxEditor(const ControlDesign& design, QWidget* parent, const KeptText& kept);

  QWidget& widget() const override;
  QWidget* viewport() const override;
  void connect(std::function<void()> clicked, std::function<void()> edited,
               std::function<void()> selected) override;
  void showText(bool forInput) override;
  void showSelection() override;
  Edit takeEdit() override;
  std::pair<int, int> shownSelection() const override;

 private:
  // A paste or drop, cut to what the box still takes.
  QString fitInsert(QString text, qsizetype replaced);
  // The part of the kept text that the editor's selection covers, for its copy and drag.
  QString keptSelection() const;
  // The kept text has a line break at a position of the editor's text without its pieces.
  bool keptLineBreakAt(int shownPosition) const;

  KeptTextEdit* edit_;
};

}  // namespace brisklet::platform::qt
