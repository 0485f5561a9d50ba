/*
 * Keeps a script's browser settings in a list and replays them to a real window on a later turn of
 * the event loop. Setters check that the engine and window are there, convert the value and append
 * it; the first entry in an empty list schedules the turn that empties it. Getters look in the
 * list first and ask the window only when nothing is pending for that setting. The destructor does
 * the replay itself if the window is to stay on the screen.
 */
#include "platform/qt/browser/qt_browser_object.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/browser_length.h"
#include "platform/platform_error.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/browser/web_engine_loader.h"

namespace brisklet::platform::qt {
namespace {

// Turns a missing engine into the error callers see, so the code below can use the reference
// without a null check.
WebEngine& engine() {
  WebEngine* engine = webEngine();
  if (engine == nullptr) {
    throw PlatformError(kErrCannotCreateObject, "ActiveX component can't create object");
  }
  return *engine;
}

// Zero is accepted; only a negative result is refused.
int sizeInPixels(const Length& length) {
  const int pixels = LengthToPixels(length);
  if (pixels < 0) {
    throw PlatformError(kErrInvalidProperty, "Invalid property value");
  }
  return pixels;
}

}  // namespace

// The function is only stored here; it runs, and may throw for want of an engine, when the window
// is first needed.
QtBrowserObject::QtBrowserObject() : window_([] { return engine().newBrowserWindow(); }) {}

QtBrowserObject::~QtBrowserObject() {
  if (QCoreApplication::instance() == nullptr || gone()) {
    return;
  }
  // A pending Visible outranks the window's present state. After setVisible(true) and Navigate,
  // with the last reference dropped before the loop runs, the window is still built, sent to its
  // address and shown. The scheduled turn could not do this, as its weak pointer no longer locks.
  const Change* visible = unseen(BrowserSetting::Visible);
  BrowserObjectWindow* window = window_.ifMade();
  const bool shown = window != nullptr && window->get(BrowserSetting::Visible).toBool();
  if (visible != nullptr ? visible->value.toBool() : shown) {
    realise();
  } else if (window != nullptr) {
    window->discard();
  }
}

// Tests made() first, because going through the arrow would build the window just to ask about it.
// A window not built yet does not count as gone.
bool QtBrowserObject::gone() const { return window_.made() && window_->gone(); }

void QtBrowserObject::checkLive() const {
  engine();
  if (gone()) {
    throw PlatformError(kErrObjectGone, "The object invoked has disconnected from its clients");
  }
}

BrowserWindow* QtBrowserObject::window() const { return window_->window(); }

const QtBrowserObject::Change* QtBrowserObject::unseen(BrowserSetting setting) const {
  // Searched from the back so that the latest value wins: after widths of 300 and then 500, the
  // answer is 500. The pointer refers into changes_, so it must not be kept across a change() or
  // realise().
  const auto last = std::find_if(changes_.rbegin(), changes_.rend(),
                                 [setting](const Change& c) { return c.setting == setting; });
  return last != changes_.rend() ? &*last : nullptr;
}

QVariant QtBrowserObject::read(BrowserSetting setting) const {
  checkLive();
  const Change* c = unseen(setting);
  // With nothing pending this builds the window, since the defaults are known only to it.
  return c != nullptr ? c->value : window_->get(setting);
}

void QtBrowserObject::change(BrowserSetting setting, QVariant value) {
  checkLive();
  // One turn serves the whole batch: a non-empty list means it is already scheduled. The weak
  // pointer keeps the queued call from prolonging the object's life.
  if (changes_.empty()) {
    onNextTurn([self = weak_from_this()] {
      if (const std::shared_ptr<QtBrowserObject> object = self.lock()) {
        object->realise();
      }
    });
  }
  changes_.push_back({setting, std::move(value)});
}

void QtBrowserObject::realise() {
  // The list is emptied before the window is touched, so a setting made while these are applied
  // starts a new batch instead of altering the one being walked.
  const std::vector<Change> changes = std::exchange(changes_, {});
  if (changes.empty() || gone()) {
    return;
  }
  BrowserObjectWindow& w = window_.get();
  // Shown or hidden last: a window that X11 maps with its size, place and full-screen state
  // already set keeps them, while a full-screen request made between the map and the window
  // manager taking the window over is lost.
  const Change* visible = nullptr;
  // Repeated settings are replayed one by one, but for Visible only the last value counts: true,
  // false, true shows the window once and never hides it.
  for (const Change& c : changes) {
    if (c.setting == BrowserSetting::Visible) {
      visible = &c;
    } else {
      w.set(c.setting, c.value);
    }
  }
  if (visible != nullptr) {
    w.set(visible->setting, visible->value);
  }
}

std::shared_ptr<BrowserObject> QtBrowserObject::Application() {
  checkLive();
  return shared_from_this();
}

// Asking whether the window is shown, or where it is, builds no window that was never told to.
bool QtBrowserObject::Visible() const {
  checkLive();
  if (const Change* c = unseen(BrowserSetting::Visible)) return c->value.toBool();
  const BrowserObjectWindow* window = window_.ifMade();
  return window != nullptr && window->get(BrowserSetting::Visible).toBool();
}

void QtBrowserObject::setVisible(bool visible) { change(BrowserSetting::Visible, visible); }

void QtBrowserObject::Navigate(const std::string& url) {
  checkLive();
  // The text is completed as in an address bar, so "example.com" gets a scheme. What still makes
  // no valid URL, such as empty text, is refused before anything is queued, leaving an earlier
  // pending address in place.
  const QUrl target = QUrl::fromUserInput(QString::fromStdString(url));
  if (!target.isValid()) {
    throw PlatformError(kErrInvalidProcedureCall, "Invalid procedure call or argument");
  }
  change(BrowserSetting::Address, target);
}

std::string QtBrowserObject::LocationURL() const {
  checkLive();
  const Change* c = unseen(BrowserSetting::Address);
  const BrowserObjectWindow* window = window_.ifMade();
  // Never navigated and never built: the answer is empty, and no window is made for it.
  if (c == nullptr && window == nullptr) return {};
  const QVariant address = c != nullptr ? c->value : window->get(BrowserSetting::Address);
  return address.toUrl().toString().toStdString();
}

int QtBrowserObject::Width() const { return read(BrowserSetting::Width).toInt(); }

void QtBrowserObject::setWidth(const Length& pixels) {
  // Checked before the conversion, so a closed window is reported as gone even when the length is
  // bad too.
  checkLive();
  change(BrowserSetting::Width, sizeInPixels(pixels));
}

int QtBrowserObject::Height() const { return read(BrowserSetting::Height).toInt(); }

void QtBrowserObject::setHeight(const Length& pixels) {
  checkLive();
  change(BrowserSetting::Height, sizeInPixels(pixels));
}

int QtBrowserObject::Top() const { return read(BrowserSetting::Top).toInt(); }

void QtBrowserObject::setTop(const Length& pixels) {
  checkLive();
  // Positions skip the sign check that sizes get: a length of -20 pixels is queued as it is,
  // placing the window partly off the edge.
  change(BrowserSetting::Top, LengthToPixels(pixels));
}

int QtBrowserObject::Left() const { return read(BrowserSetting::Left).toInt(); }

void QtBrowserObject::setLeft(const Length& pixels) {
  checkLive();
  change(BrowserSetting::Left, LengthToPixels(pixels));
}

// For these switches, reading may build the window, while setting only queues the value.
bool QtBrowserObject::FullScreen() const { return read(BrowserSetting::FullScreen).toBool(); }
void QtBrowserObject::setFullScreen(bool on) { change(BrowserSetting::FullScreen, on); }
bool QtBrowserObject::MenuBar() const { return read(BrowserSetting::MenuBar).toBool(); }
void QtBrowserObject::setMenuBar(bool on) { change(BrowserSetting::MenuBar, on); }
bool QtBrowserObject::ToolBar() const { return read(BrowserSetting::ToolBar).toBool(); }
void QtBrowserObject::setToolBar(bool on) { change(BrowserSetting::ToolBar, on); }
bool QtBrowserObject::StatusBar() const { return read(BrowserSetting::StatusBar).toBool(); }
void QtBrowserObject::setStatusBar(bool on) { change(BrowserSetting::StatusBar, on); }
bool QtBrowserObject::Resizable() const { return read(BrowserSetting::Resizable).toBool(); }
void QtBrowserObject::setResizable(bool on) { change(BrowserSetting::Resizable, on); }

}  // namespace brisklet::platform::qt
