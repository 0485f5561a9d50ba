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
// once and it has been navigated; on the next turn of the event loop after both the web view is
// put into it and loads what the last Navigate asked for. Navigate itself only records the
// address until then, so a window that navigates its pane while loading is on the screen, every
// control painted, before the web engine is even loaded (webEngine()); a pane navigated once it
// has been painted loads at once, without waiting for another paint. When the engine cannot be
// loaded, the pane says so in place of the page; the window works on.
class QtWebBrowserPane : public WidgetControl<WebBrowserPane> {
 public:
  QtWebBrowserPane(const ControlDesign& design, QWidget* parent, TwipsScale scale);
  ~QtWebBrowserPane() override;

  std::int32_t hWnd() const override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;

  // The web view, nullptr until the pane has been painted and navigated and the event loop has
  // run, and for good when the engine cannot be loaded.
  QWidget* view() const;
  // What the pane shows in place of the page when the engine cannot be loaded; else nullptr.
  QLabel* problem() const;

 private:
  // Puts the web view into the pane and loads the address waiting for it.
  void bringUpView();

  QPointer<QWidget> view_;  // the program's end may delete it first
  QLabel* problem_ = nullptr;
  // Notes the pane's first paint, on the next turn after it; the view is asked for then.
  QPointer<QObject> paintWatch_;
  bool painted_ = false;
  bool navigated_ = false;
  QUrl waiting_;
  std::string location_;
};

}  // namespace brisklet::platform::qt
