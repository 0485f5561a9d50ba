#include "platform/qt/forms/qt_form.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/platform_error.h"
#include "platform/qt/base/window_handles.h"
#include "platform/qt/base/window_placement.h"
#include "platform/qt/browser/qt_web_browser_pane.h"
#include "platform/qt/controls/qt_check_box.h"
#include "platform/qt/controls/qt_command_button.h"
#include "platform/qt/controls/qt_frame.h"
#include "platform/qt/controls/qt_label.h"
#include "platform/qt/controls/qt_option_button.h"
#include "platform/qt/controls/qt_scroll_bar.h"
#include "platform/qt/controls/qt_text_box.h"
#include "platform/qt/desktop/qt_app_services.h"
#include "platform/qt/forms/detail/enter_key_clicks.h"
#include "platform/qt/forms/detail/screen_fit.h"
#include "platform/qt/forms/window_icon.h"

namespace brisklet::platform::qt {
namespace {

QFont fontFor(const FontDesign& design, const QFont& inherited) {
  QFont font(QString::fromStdString(design.name));
  // A design without a size takes the parent's, so naming only a font family keeps the text as
  // large as its surroundings.
  font.setPointSizeF(design.size > 0 ? design.size : inherited.pointSizeF());
  font.setBold(design.bold);
  font.setUnderline(design.underline);
  return font;
}

bool overlaps(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that merely touch do not overlap: one that ends at
  // 100 and one that starts at 100 are apart.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

template <class T>
std::unique_ptr<Control> make(const ControlDesign& design, QWidget* parent, TwipsScale scale) {
  return std::make_unique<T>(design, parent, scale);
}

// A reference cast throws std::bad_cast for a control that has no widget, so callers need no null
// test.
QWidget& widgetOf(Control& control) { return dynamic_cast<WidgetBacked&>(control).widget(); }

// Sorts places as they are read: rows from the top, each from the left. A place starts a new
// row once its top passes the middle of the row's first place, so slightly offset neighbours
// (a label beside its box) stay in one row.
std::vector<std::size_t> readingOrder(const std::vector<Rect>& places) {
  // The result holds indexes into places. With tops 100, 0 and 10, lefts 0, 200 and 0 and heights
  // of 40, places 1 and 2 share a row (10 is less than 20) and are then sorted by left, which
  // gives 2, 1, 0.
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return places[a].top < places[b].top; });
  auto rowStart = order.begin();
  for (auto it = order.begin(); it != order.end(); ++it) {
    const Rect& first = places[*rowStart];
    if (places[*it].top >= first.top + first.height / 2) {
      // A row is sorted by left only once it is complete; until then *rowStart is still its
      // topmost place, which the test above measures against.
      std::stable_sort(rowStart, it, [&](std::size_t a, std::size_t b) {
        return places[a].left < places[b].left;
      });
      rowStart = it;
    }
  }
  // No later place closes the last row, so it is sorted here; for an empty list the range is
  // empty.
  std::stable_sort(rowStart, order.end(),
                   [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
  return order;
}

// What an unloaded form leaves behind: its window with every widget in it, and the controls and
// menu items on them, deleted together: the widgets first, then the controls. The deletion waits,
// as deleteLater does, until control is back in the loop level that unloaded the form, because
// the unload may run inside a handler of one of these controls. Until then input that was queued
// behind the close (a click, a key, a focus change, a timer, a paint) still reaches the widgets,
// and through their connections and event filters the controls, which are all still there.
class RetiredForm : public QObject {
 public:
  RetiredForm(QWidget* window, std::vector<std::unique_ptr<Control>> controls,
              std::vector<std::unique_ptr<QtMenuItem>> menus)
      : controls_(std::move(controls)), menus_(std::move(menus)), window_(window) {}
  // The members, the controls, go after the body, the widgets.
  ~RetiredForm() override { delete window_.data(); }

 private:
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<QtMenuItem>> menus_;
  QPointer<QWidget> window_;
};

}  // namespace

QtForm::QtForm(FormDesign design) : design_(std::move(design)) {}

// Runs no onUnload. The pointer is null when the form was never loaded or is already unloaded, and
// deleting null does nothing.
QtForm::~QtForm() { delete window_.data(); }

const FormDesign& QtForm::Design() const { return design_; }

bool QtForm::IsLoaded() const { return !window_.isNull(); }

void QtForm::Load() {
  if (IsLoaded()) {
    return;
  }
  build();
  if (onLoad) {
    // Runs after build(), so the handler finds every control in place, and a Load() made from
    // inside it returns at once.
    onLoad();
  }
}

void QtForm::Show() {
  Load();
  if (!IsLoaded()) {
    return;  // onLoad unloaded the form again
  }
  if (!shown_) {
    shown_ = true;
    if (design_.centred) {
      centreOnScreen();
    } else {
      placeNewWindow(*window_);
    }
    noteFormShown(*window_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtForm::Unload() { unloadNow(); }

bool QtForm::IsVisible() const { return IsLoaded() && window_->isVisible(); }

std::string QtForm::Caption() const { return design_.caption; }

QSize QtForm::frameExtra() const {
  // Known only once the window manager has framed the shown window; until then zero.
  loadedWindow();
  return window_->frameExtra();
}

double QtForm::Height() const { return loadedWindow().frameGeometry().height() * scale_.y; }

void QtForm::setHeight(double twips) {
  // Tested before loadedWindow(), so a refused value does not load the form.
  if (twips < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  const int outer = twipsToPixels(twips, scale_.y);
  QWidget& window = loadedWindow();
  // The property is the outer height and resize() takes the client's: 200 pixels outside with 30
  // of frame leave 170. An outer height smaller than the frame gives zero, not a negative size.
  window.resize(window.width(), std::max(0, outer - frameExtra().height()));
}

double QtForm::Width() const { return loadedWindow().frameGeometry().width() * scale_.x; }

void QtForm::setWidth(double twips) {
  if (twips < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  const int outer = twipsToPixels(twips, scale_.x);
  QWidget& window = loadedWindow();
  window.resize(std::max(0, outer - frameExtra().width()), window.height());
}

std::int32_t QtForm::hWnd() const { return handleFor(&loadedWindow()); }

void QtForm::SetFocus() {
  // IsVisible() does not load, so giving the focus to an unloaded form is an error rather than a
  // way to load it.
  if (!IsVisible()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  window_->raise();
  window_->activateWindow();
}

std::vector<Control*> QtForm::Controls() {
  if (!IsLoaded()) {
    throw PlatformError(kErrInvalidProcedureCall, "The form is not loaded");
  }
  // The pointers are borrowed: the form owns the objects, and after an unload they last only until
  // the event loop's next turn.
  std::vector<Control*> all;
  all.reserve(controls_.size() + menus_.size());
  for (const auto& c : controls_) {
    all.push_back(c.get());
  }
  for (const auto& m : menus_) {
    all.push_back(m.get());
  }
  return all;
}

Control& QtForm::control(std::string_view name) {
  // Controls() throws for an unloaded form, hence the load first. Menu items are found by name
  // too, after the controls.
  Load();
  for (Control* c : Controls()) {
    if (c->Name() == name) {
      return *c;
    }
  }
  throw std::logic_error(design_.name + " has no control " + std::string(name));
}

QWidget* QtForm::window() const { return window_.data(); }

QWidget& QtForm::loadedWindow() const {
  if (!IsLoaded()) {
    // Even reading a property such as Height() may load the form and run onLoad, which is why a
    // const method casts here. The second test catches an onLoad that unloaded the form again.
    const_cast<QtForm*>(this)->Load();
  }
  if (!IsLoaded()) {
    throw PlatformError(kErrObjectGone, "The form is not loaded");
  }
  return *window_;
}

void QtForm::build() {
  scale_ = TwipsScale::ofPrimaryScreen();
  window_ = new FormWindow(
      [this] {
        if (onResize) {
          onResize();
        }
      },
      [this] { return unloadNow(); }, [this] { keepOnScreen(); });
  window_->setObjectName(QString::fromStdString(design_.name));
  enterKeyClicks_ = new EnterKeyClicks(window_.data());
  window_->setWindowTitle(QString::fromStdString(design_.caption));
  if (!design_.font.name.empty()) {
    window_->setFont(fontFor(design_.font, window_->font()));
  }
  if (!design_.icon.empty()) {
    window_->setWindowIcon(WindowIconFrom(QString::fromStdString(design_.icon)));
  }
  const ClientTwips fitted = clientFor(design_);
  client_ = QSize(twipsToPixels(fitted.width, scale_.x), twipsToPixels(fitted.height, scale_.y));
  window_->resize(client_);
  if (!design_.sizable) {
    window_->setFixedSize(client_);
    window_->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  }
  for (const ControlDesign& design : design_.controls) {
    controls_.push_back(buildControl(design));
  }
  raiseControlsOverFrames();
  orderTabsByReading();
  nameForAssistiveTools();
  buildMenus();
  pressOnKey(design_.helpButton, Qt::Key_F1, "F1");
  pressOnKey(design_.refreshButton, Qt::Key_F5, "F5");
  pressOnKey(design_.cancelButton, Qt::Key_Escape, "Escape");
}

void QtForm::pressOnKey(const std::string& buttonName, int key, const char* keyName) {
  if (buttonName.empty()) return;
  auto* button = window_->findChild<QAbstractButton*>(QString::fromStdString(buttonName));
  if (button == nullptr) {
    throw std::logic_error(design_.name + " has " + keyName + " press " + buttonName +
                           ", which is none of its buttons");
  }
  // The whole window's key, also while the news pane has the focus; a disabled button ignores it.
  auto* shortcut = new QShortcut(QKeySequence(key), window_.data());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

std::unique_ptr<Control> QtForm::buildControl(const ControlDesign& design) {
  QWidget* parent = window_.data();
  if (!design.container.empty()) {
    // frames_ holds just the frames built so far, so a frame has to be listed before its contents.
    const auto frame = frames_.find(design.container);
    if (frame == frames_.end()) {
      throw std::logic_error(design.name + " lies in " + design.container +
                             ", which is no frame listed before it");
    }
    parent = frame->second;
  }
  std::unique_ptr<Control> control;
  switch (design.kind) {
    case Kind::Frame:
      control = make<QtFrame>(design, parent, scale_);
      break;
    case Kind::Label:
      control = make<QtLabel>(design, parent, scale_);
      break;
    case Kind::TextBox:
      control = make<QtTextBox>(design, parent, scale_);
      break;
    case Kind::CheckBox:
      control = make<QtCheckBox>(design, parent, scale_);
      break;
    case Kind::OptionButton:
      control = make<QtOptionButton>(design, parent, scale_);
      break;
    case Kind::CommandButton:
      control = make<QtCommandButton>(design, parent, scale_);
      break;
    case Kind::ScrollBar:
      control = make<QtScrollBar>(design, parent, scale_);
      break;
    case Kind::WebBrowser:
      control = make<QtWebBrowserPane>(design, parent, scale_);
      break;
  }
  QWidget& widget = widgetOf(*control);
  if (design.kind == Kind::Frame) {
    frames_[design.name] = &widget;
  }
  if (design.kind == Kind::CommandButton || design.kind == Kind::CheckBox ||
      design.kind == Kind::OptionButton) {
    // The other kinds keep their own handling of Enter.
    widget.installEventFilter(enterKeyClicks_);
  }
  if (!design.font.name.empty()) {
    widget.setFont(fontFor(design.font, parent->font()));
  }
  // The place is relative to the parent widget, so for a control in a frame it counts from the
  // frame's corner.
  control->setLeft(design.rect.left);
  control->setTop(design.rect.top);
  control->setWidth(design.rect.width);
  control->setHeight(design.rect.height);
  control->setEnabled(design.enabled);
  return control;
}

void QtForm::raiseControlsOverFrames() {
  std::vector<const ControlDesign*> windowFrames;
  for (const ControlDesign& design : design_.controls) {
    // Sibling widgets stack in the order they were made, so a frame listed after a control would
    // cover it. A control inside a frame is its child and is drawn over it anyway, so only those
    // placed directly in the window matter.
    if (design.kind == Kind::Frame && design.container.empty()) {
      windowFrames.push_back(&design);
    }
  }
  for (std::size_t i = 0; i < design_.controls.size(); ++i) {
    const ControlDesign& design = design_.controls[i];
    if (design.kind == Kind::Frame || !design.container.empty()) {
      continue;
    }
    for (const ControlDesign* frame : windowFrames) {
      if (overlaps(design.rect, frame->rect)) {
        widgetOf(*controls_[i]).raise();
        break;
      }
    }
  }
}

void QtForm::orderTabsByReading() {
  // A frame is read as one block: its contents and the controls lying over it, then what
  // follows the frame. Frames hold controls, not other frames.
  const std::vector<ControlDesign>& designs = design_.controls;
  std::map<std::string, std::size_t, std::less<>> frameIndex;
  // Collected in a pass of its own, so that a control lying over a frame finds it even when the
  // frame is listed later.
  for (std::size_t i = 0; i < designs.size(); ++i) {
    if (designs[i].kind == Kind::Frame) {
      frameIndex[designs[i].name] = i;
    }
  }
  std::vector<std::size_t> blockOf(designs.size());
  std::vector<Rect> inWindow(designs.size());
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const ControlDesign& design = designs[i];
    inWindow[i] = design.rect;
    // Each control starts as a block of its own; the cases below hand it to a frame's block.
    blockOf[i] = i;
    if (!design.container.empty()) {
      // buildControl() has already refused unknown containers, so at() finds the frame. A box at
      // 120, 240 in a frame at 1000, 500 lies at 1120, 740 in the window.
      const Rect& frame = designs[frameIndex.at(design.container)].rect;
      inWindow[i].left += frame.left;
      inWindow[i].top += frame.top;
      blockOf[i] = frameIndex.at(design.container);
    } else if (design.kind != Kind::Frame) {
      // The map is sorted by name, so a control over two frames joins the one whose name sorts
      // first, wherever the frames lie.
      for (const auto& [name, index] : frameIndex) {
        if (designs[index].container.empty() && overlaps(design.rect, designs[index].rect)) {
          blockOf[i] = index;
          break;
        }
      }
    }
  }
  std::vector<std::size_t> blocks;
  std::vector<Rect> blockPlaces;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    // Frames and free-standing controls head their blocks; a block takes its turn by the place of
    // its head alone.
    if (blockOf[i] == i) {
      blocks.push_back(i);
      blockPlaces.push_back(inWindow[i]);
    }
  }
  QWidget* previous = nullptr;
  // readingOrder() returns positions in the list it was given, so blocks[b], and members[m] below,
  // lead back to the index in designs and controls_.
  for (std::size_t b : readingOrder(blockPlaces)) {
    std::vector<std::size_t> members;
    std::vector<Rect> places;
    for (std::size_t i = 0; i < designs.size(); ++i) {
      if (blockOf[i] == blocks[b]) {
        members.push_back(i);
        places.push_back(inWindow[i]);
      }
    }
    for (std::size_t m : readingOrder(places)) {
      QWidget& widget = widgetOf(*controls_[members[m]]);
      if (!(widget.focusPolicy() & Qt::TabFocus)) {
        // previous stays as it is, so the chain skips this widget: if the second of three takes no
        // Tab, the first is linked straight to the third.
        continue;
      }
      if (previous != nullptr) {
        QWidget::setTabOrder(previous, &widget);
      }
      previous = &widget;
    }
  }
}

void QtForm::nameForAssistiveTools() {
  for (std::size_t i = 0; i < design_.controls.size(); ++i) {
    const std::string& name = design_.controls[i].accessibleName;
    if (!name.empty()) widgetOf(*controls_[i]).setAccessibleName(QString::fromStdString(name));
  }
}

void QtForm::buildMenus() {
  std::map<std::string, QtMenuItem*, std::less<>> byName;
  for (const MenuDesign& design : design_.menus) {
    // Items are listed after their parent, so whether this entry has any must be found by looking
    // through the whole list ahead of building them.
    const bool holdsItems =
        std::any_of(design_.menus.begin(), design_.menus.end(),
                    [&](const MenuDesign& m) { return m.parent == design.name; });
    QMenu* parentMenu = nullptr;
    if (!design.parent.empty()) {
      const auto parent = byName.find(design.parent);
      if (parent == byName.end() || parent->second->menu() == nullptr) {
        throw std::logic_error(design.name + " comes under " + design.parent +
                               ", which is no menu listed before it");
      }
      parentMenu = parent->second->menu();
    }
    menus_.push_back(std::make_unique<QtMenuItem>(
        design, parentMenu, holdsItems || design.parent.empty(), window_.data()));
    byName[design.name] = menus_.back().get();
  }
}

void QtForm::centreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  // The frame is not known yet: this centres the client, and keepOnScreen() puts the framed
  // window right once it is on the screen.
  window_->move(placeWithin(window_->frameGeometry(), screen->availableGeometry(), true).topLeft());
}

void QtForm::keepOnScreen() {
  const QScreen* screen = window_->screen();
  if (placed_ || screen == nullptr) {
    return;
  }
  placed_ = true;
  const QRect area = screen->availableGeometry();
  const QSize extra = window_->frameExtra();
  if (design_.sizable && window_->windowHandle() != nullptr) {
    // A hint for the window manager, which stops the user's drag there. The widget keeps no
    // minimum of its own, so a size that the program sets is still taken as it is.
    window_->windowHandle()->setMinimumSize(smallestClient(client_, area.size() - extra));
  }
  const QRect frame = window_->frameGeometry();
  const QRect placed = placeWithin(frame, area, design_.centred);
  if (placed.size() != frame.size()) {
    window_->resize(placed.size() - extra);
  }
  if (placed.topLeft() != frame.topLeft()) {
    window_->move(placed.topLeft());
  }
}

bool QtForm::unloadNow() {
  // A call made from inside onUnload ends here with false; otherwise it would ask the handler
  // again and tear the form down twice.
  if (!IsLoaded() || unloading_) {
    return false;
  }
  unloading_ = true;
  int cancel = 0;
  if (onUnload) {
    onUnload(cancel);
  }
  // Cleared before the answer is looked at, so a refused unload can be tried again later.
  unloading_ = false;
  if (cancel != 0) {
    return false;
  }
  tearDown();
  return true;
}

void QtForm::tearDown() {
  // An open pop-up menu goes at once, so that no item of an unloaded form can be chosen; the
  // widgets and the controls go together later (RetiredForm). Until then nothing of the retired
  // window runs a handler: the window and every menu item are disabled, so no user input queued
  // behind the close reaches one (a disabled control takes none), and the window no longer
  // speaks for the form, which may be loaded again meanwhile.
  for (const auto& menu : menus_) {
    if (QMenu* items = menu->menu()) {
      items->close();
    }
    menu->setEnabled(false);
  }
  window_->retire();
  window_->setEnabled(false);
  window_->hide();
  (new RetiredForm(window_.data(), std::move(controls_), std::move(menus_)))->deleteLater();
  window_ = nullptr;
  shown_ = false;
  placed_ = false;
  frames_.clear();
  enterKeyClicks_ = nullptr;
  controls_.clear();
  menus_.clear();
  QtAppServices::EndIfNoWindowLeft();
}

}  // namespace brisklet::platform::qt
