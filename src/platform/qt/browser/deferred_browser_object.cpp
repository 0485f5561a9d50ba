/*
 * Puts off making the engine's browser object until something is asked of it. The forwarding
 * methods go through object(), which obtains the real object on the first call, keeps it in
 * object_ and returns it for the call to be passed on. No property is mirrored here, so what a
 * getter returns comes from the engine's object. Application differs: it hands out this wrapper,
 * not the forwarded result.
 */
#include "platform/qt/browser/deferred_browser_object.h"

#include "platform/platform_error.h"
#include "platform/qt/browser/web_engine.h"
#include "platform/qt/browser/web_engine_loader.h"

namespace brisklet::platform::qt {

// Const so that getters can bring the object into being too, which is why object_ is mutable. When
// webEngine() returns null, the throw leaves object_ empty, so the next call asks for the engine
// again.
BrowserObject& DeferredBrowserObject::object() const {
  if (object_ == nullptr) {
    WebEngine* engine = webEngine();
    if (engine == nullptr) {
      throw PlatformError(kErrCannotCreateObject, "ActiveX component can't create object");
    }
    object_ = engine->newBrowserObject();
  }
  return *object_;
}

// The same object, as the engine's own object hands out itself, once it has checked that its
// window is still there.
std::shared_ptr<BrowserObject> DeferredBrowserObject::Application() {
  object().Application();
  // Needs a shared_ptr that already owns this object; without one it throws std::bad_weak_ptr.
  return shared_from_this();
}

// Reading counts as first use: even this getter makes the engine's object.
bool DeferredBrowserObject::Visible() const { return object().Visible(); }
void DeferredBrowserObject::setVisible(bool visible) { object().setVisible(visible); }
void DeferredBrowserObject::Navigate(const std::string& url) { object().Navigate(url); }
std::string DeferredBrowserObject::LocationURL() const { return object().LocationURL(); }

int DeferredBrowserObject::Width() const { return object().Width(); }
void DeferredBrowserObject::setWidth(const Length& pixels) { object().setWidth(pixels); }
int DeferredBrowserObject::Height() const { return object().Height(); }
void DeferredBrowserObject::setHeight(const Length& pixels) { object().setHeight(pixels); }
int DeferredBrowserObject::Top() const { return object().Top(); }
void DeferredBrowserObject::setTop(const Length& pixels) { object().setTop(pixels); }
int DeferredBrowserObject::Left() const { return object().Left(); }
void DeferredBrowserObject::setLeft(const Length& pixels) { object().setLeft(pixels); }

bool DeferredBrowserObject::FullScreen() const { return object().FullScreen(); }
void DeferredBrowserObject::setFullScreen(bool on) { object().setFullScreen(on); }
bool DeferredBrowserObject::MenuBar() const { return object().MenuBar(); }
void DeferredBrowserObject::setMenuBar(bool on) { object().setMenuBar(on); }
bool DeferredBrowserObject::ToolBar() const { return object().ToolBar(); }
void DeferredBrowserObject::setToolBar(bool on) { object().setToolBar(on); }
bool DeferredBrowserObject::StatusBar() const { return object().StatusBar(); }
void DeferredBrowserObject::setStatusBar(bool on) { object().setStatusBar(on); }
bool DeferredBrowserObject::Resizable() const { return object().Resizable(); }
void DeferredBrowserObject::setResizable(bool on) { object().setResizable(on); }

}  // namespace brisklet::platform::qt
