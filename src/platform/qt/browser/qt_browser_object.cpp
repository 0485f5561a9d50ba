/*
 * Collects what callers set on a browser window and passes it on in one go on a later turn of the
 * event loop. Setters check that the window is not gone and append to changes_; the entry that
 * finds the queue empty schedules realise(), which empties it into the window. Getters look in the
 * queue first and turn to the window only when it holds nothing for them. Because the window is
 * built late, built_ is needed to tell one not made yet from one that has been closed or deleted.
 */
#include "platform/qt/browser/qt_browser_object.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <utility>

#include "platform/browser_length.h"
#include "platform/platform_error.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/browser/browser_window.h"

namespace brisklet::platform::qt {
namespace {

// Refuses a negative size at the call, before anything is queued; zero passes.
int sizeInPixels(const Length& length) {
  const int pixels = LengthToPixels(length);
  if (pixels < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  return pixels;
}

}  // namespace

QtBrowserObject::QtBrowserObject() = default;

// The weak reference held by a scheduled turn can no longer be locked here, so pending changes
// reach the window now or not at all.
QtBrowserObject::~QtBrowserObject() {
  if (QCoreApplication::instance() == nullptr || gone()) {
    return;
  }
  const Change* visible = unseen(Member::Visible);
  const bool shown = window_ != nullptr && window_->isVisible();
  // A queued Visible outranks the window's present state. Never built but with true queued, the
  // window is built, shown and left to the user; on the screen but with false queued, it is hidden
  // and deleted.
  if (visible != nullptr ? visible->value != 0 : shown) {
    realise();
  } else if (window_ != nullptr) {
    // Tearing down a window of bars and menus takes milliseconds; Generate drops the previous
    // demonstration browser and should not wait for it. Hidden, the window is gone for the user.
    window_->hide();
    // Once the application is closing down, no event loop is left to carry out a deferred delete.
    if (QCoreApplication::closingDown()) {
      delete window_.data();
    } else {
      window_->deleteLater();
    }
  }
}

// A window not built yet does not count as gone. The QPointer turns null if the window is deleted
// elsewhere; isClosed() covers one that still exists.
bool QtBrowserObject::gone() const { return built_ && (window_ == nullptr || window_->isClosed()); }

void QtBrowserObject::checkLive() const {
  if (gone()) {
    throw PlatformError(kErrObjectGone, "The object invoked has disconnected from its clients");
  }
}

// Getters call this too, so it is const and its two fields are mutable. built_ is never reset: a
// closed window is not replaced by a new one.
BrowserWindow* QtBrowserObject::window() const {
  if (!built_) {
    built_ = true;
    window_ = new BrowserWindow;
  }
  return gone() ? nullptr : window_.data();
}

// Searches from the back, so with widths 300 and then 400 queued the answer is 400. The pointer
// leads into changes_ and holds only until the next change() or realise().
const QtBrowserObject::Change* QtBrowserObject::unseen(Member member) const {
  const auto last = std::find_if(changes_.rbegin(), changes_.rend(),
                                 [member](const Change& c) { return c.member == member; });
  return last != changes_.rend() ? &*last : nullptr;
}

void QtBrowserObject::change(Change change) {
  checkLive();
  // One turn serves the whole batch: later changes find the queue filled and join it. The turn
  // holds a weak reference, so it does not keep the object alive after its last caller has let go.
  if (changes_.empty()) {
    onNextTurn([self = weak_from_this()] {
      if (const std::shared_ptr<QtBrowserObject> object = self.lock()) {
        object->realise();
      }
    });
  }
  changes_.push_back(std::move(change));
}

void QtBrowserObject::realise() {
  // The queue is emptied before anything is applied, so a setter called meanwhile starts a new
  // batch with its own turn instead of altering the vector being walked. If the window is gone,
  // the changes are dropped.
  const std::vector<Change> changes = std::exchange(changes_, {});
  if (changes.empty() || gone()) {
    return;
  }
  BrowserWindow& w = *window();
  // Shown or hidden last: a window that X11 maps with its size, place and full-screen state
  // already set keeps them, while a full-screen request made between the map and the window
  // manager taking the window over is lost.
  const Change* visible = nullptr;
  for (const Change& c : changes) {
    // Only the last Visible entry counts: true followed by false in one batch hides the window
    // without showing it first.
    if (c.member == Member::Visible) {
      visible = &c;
    } else {
      apply(w, c);
    }
  }
  if (visible != nullptr) {
    apply(w, *visible);
  }
}
// value holds pixels for sizes and places and 0 or 1 for switches; only Address reads address.
void QtBrowserObject::apply(BrowserWindow& w, const Change& change) {
  const bool on = change.value != 0;
  switch (change.member) {
    case Member::Visible:
      if (on) {
        w.showWindow();
      } else {
        w.hide();
      }
      break;
    case Member::Address:
      w.navigate(change.address);
      break;
    case Member::Width:
      w.setOuterWidth(change.value);
      break;
    case Member::Height:
      w.setOuterHeight(change.value);
      break;
    case Member::Top:
      w.setOuterTop(change.value);
      break;
    case Member::Left:
      w.setOuterLeft(change.value);
      break;
    case Member::FullScreen:
      w.setFullScreenState(on);
      break;
    case Member::MenuBar:
      w.setMenuBarShown(on);
      break;
    case Member::ToolBar:
      w.setToolBarShown(on);
      break;
    case Member::StatusBar:
      w.setStatusBarShown(on);
      break;
    case Member::Resizable:
      w.setResizable(on);
      break;
  }
}

std::shared_ptr<BrowserObject> QtBrowserObject::Application() {
  checkLive();
  return shared_from_this();
}

bool QtBrowserObject::Visible() const {
  checkLive();
  if (const Change* c = unseen(Member::Visible)) return c->value != 0;
  // A window not built yet is simply not visible, so this getter has no need to build one.
  return window_ != nullptr && window_->isVisible();
}

void QtBrowserObject::setVisible(bool visible) { change({Member::Visible, visible}); }

void QtBrowserObject::Navigate(const std::string& url) {
  checkLive();
  // fromUserInput completes what people type, such as a bare host name without a scheme. Empty
  // text gives an invalid address and is refused here, so the window's present page stays.
  const QUrl target = QUrl::fromUserInput(QString::fromStdString(url));
  if (!target.isValid()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  change({Member::Address, 0, target});
}

std::string QtBrowserObject::LocationURL() const {
  checkLive();
  // The queued address comes back in its completed form, which can differ from the text given to
  // Navigate.
  if (const Change* c = unseen(Member::Address)) return c->address.toString().toStdString();
  return window_ != nullptr ? window_->location().toString().toStdString() : std::string();
}

int QtBrowserObject::Width() const {
  checkLive();
  const Change* c = unseen(Member::Width);
  // With no width queued, only a real window can answer, so a mere read may build it. checkLive()
  // has already ruled out the null that window() returns for one that is gone.
  return c != nullptr ? c->value : window()->outerGeometry().width();
}

void QtBrowserObject::setWidth(const Length& pixels) {
  // Checked ahead of the length, so a closed window is reported as gone even when the length is
  // invalid too.
  checkLive();
  change({Member::Width, sizeInPixels(pixels)});
}

int QtBrowserObject::Height() const {
  checkLive();
  const Change* c = unseen(Member::Height);
  return c != nullptr ? c->value : window()->outerGeometry().height();
}

void QtBrowserObject::setHeight(const Length& pixels) {
  checkLive();
  change({Member::Height, sizeInPixels(pixels)});
}

int QtBrowserObject::Top() const {
  checkLive();
  const Change* c = unseen(Member::Top);
  return c != nullptr ? c->value : window()->outerGeometry().top();
}

void QtBrowserObject::setTop(const Length& pixels) {
  checkLive();
  // Negative values pass, unlike for width and height: a window may lie above or left of the
  // screen's origin.
  change({Member::Top, LengthToPixels(pixels)});
}

int QtBrowserObject::Left() const {
  checkLive();
  const Change* c = unseen(Member::Left);
  return c != nullptr ? c->value : window()->outerGeometry().left();
}

void QtBrowserObject::setLeft(const Length& pixels) {
  checkLive();
  change({Member::Left, LengthToPixels(pixels)});
}

bool QtBrowserObject::FullScreen() const {
  checkLive();
  const Change* c = unseen(Member::FullScreen);
  // True as soon as it has been asked for; once the queue has been applied, the window's own state
  // answers, which may differ if the window manager did not comply.
  return c != nullptr ? c->value != 0 : window()->isFullScreen();
}

void QtBrowserObject::setFullScreen(bool on) { change({Member::FullScreen, on}); }

bool QtBrowserObject::MenuBar() const {
  checkLive();
  const Change* c = unseen(Member::MenuBar);
  return c != nullptr ? c->value != 0 : window()->menuBarShown();
}

void QtBrowserObject::setMenuBar(bool on) { change({Member::MenuBar, on}); }

bool QtBrowserObject::ToolBar() const {
  checkLive();
  const Change* c = unseen(Member::ToolBar);
  return c != nullptr ? c->value != 0 : window()->toolBarShown();
}

void QtBrowserObject::setToolBar(bool on) { change({Member::ToolBar, on}); }

bool QtBrowserObject::StatusBar() const {
  checkLive();
  const Change* c = unseen(Member::StatusBar);
  return c != nullptr ? c->value != 0 : window()->statusBarShown();
}

void QtBrowserObject::setStatusBar(bool on) { change({Member::StatusBar, on}); }

bool QtBrowserObject::Resizable() const {
  checkLive();
  const Change* c = unseen(Member::Resizable);
  return c != nullptr ? c->value != 0 : window()->isResizable();
}

// The queue keeps the order of calls, so a width set before this reaches the window before the
// switch does.
void QtBrowserObject::setResizable(bool on) { change({Member::Resizable, on}); }

}  // namespace brisklet::platform::qt
