#pragma once

#include <QPointer>

#include "platform/form_design.h"
#include "platform/qt/widget_control.h"

class QWebEngineView;

namespace brisklet::platform::qt {

// The embedded browser pane. The web engine is heavy, so the pane is a blank widget until the
// first Navigate puts a web view into it.
class QtWebBrowserPane : public WidgetControl<WebBrowserPane> {
 public:
  QtWebBrowserPane(const ControlDesign& design, QWidget* parent, TwipsScale scale);

  std::int32_t hWnd() const override;
  void Navigate(const std::string& url) override;
  std::string LocationURL() const override;

  // The web view, nullptr until the first Navigate.
  QWebEngineView* view() const;

 private:
  QPointer<QWebEngineView> view_;  // the program's end may delete it first
  std::string location_;
};

}  // namespace brisklet::platform::qt
