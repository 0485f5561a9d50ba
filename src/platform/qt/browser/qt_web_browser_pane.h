#pragma once

#include <QPointer>
#include <QUrl>

#include "platform/form_design.h"
#include "platform/qt/controls/widget_control.h"

class QLabel;
class QObject;

namespace brisklet::platform::qt {

// The embedded browser pane. The web engine is heavy: bringing it up takes longer than building
// and painting the whole window. So the pane is a blank widget until its window has been painted
// once; on the next turn of the event loop after that the web view is put into it and loads what
// the last Navigate asked for. Navigate itself only records the address until then, so a window
// that navigates its pane while loading is on the screen, every control painted, before the web
// engine is even loaded (webEngine()). When the engine cannot be loaded, the pane says so in
// place of the page; the window works on.
class QtWebBrowserPane : public WidgetControl<WebBrowserPane> {
 public:
  QtWebBrowserPane(const ControlDesign& design, QWidget* parent, TwipsScale scale);
  ~QtWebBrowserPane() override;

  std::int32_t hWnd() const override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;

  // The web view, nullptr until the pane has been painted after its first Navigate and the event
  // loop has run, and for good when the engine cannot be loaded.
  QWidget* view() const;
  // What the pane shows in place of the page when the engine cannot be loaded; else nullptr.
  QLabel* problem() const;

 private:
  // Puts the web view into the pane and loads the address waiting for it.
  void bringUpView();

  QPointer<QWidget> view_;  // the program's end may delete it first
  QLabel* problem_ = nullptr;
  // Waits for the pane's first paint, then asks for the view on the next turn.
  QPointer<QObject> paintWatch_;
  QUrl waiting_;
  std::string location_;
};

}  // namespace brisklet::platform::qt
