/*
 * Loads pages into a web view laid out inside a plain widget. The constructor prepares only the
 * background and a layout without margins; Navigate creates the view if there is none and
 * otherwise reuses it. LocationURL gives back the text last passed to Navigate, not an address
 * reached by following links.
 */
#include "platform/qt/qt_web_browser_pane.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/platform_error.h"
#include "platform/qt/off_the_record_profile.h"
#include "platform/qt/site_pages.h"

namespace brisklet::platform::qt {

QtWebBrowserPane::QtWebBrowserPane(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QWidget(parent), scale) {
  widget().setAutoFillBackground(true);
  widget().setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(&widget());
  layout->setContentsMargins(0, 0, 0, 0);
}

std::int32_t QtWebBrowserPane::hWnd() const {
  throw PlatformError(kErrPropertyNotFound, "Object doesn't support this property or method");
}

void QtWebBrowserPane::Navigate(const std::string& url) {
  if (view_ == nullptr) {
    view_ = new QWebEngineView(&widget());
    // Set before the first load, so that no page is loaded under the view's default profile.
    view_->setPage(newOffTheRecordPage(view_));
    ReloadSitePagesOnPaletteChange(*view_);
    widget().layout()->addWidget(view_);
  }
  location_ = url;
  view_->load(QUrl::fromUserInput(QString::fromStdString(url)));
}

std::string QtWebBrowserPane::LocationURL() const { return location_; }

QWebEngineView* QtWebBrowserPane::view() const { return view_; }

}  // namespace brisklet::platform::qt
