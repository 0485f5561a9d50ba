#include "platform/qt/browser/qt_web_browser_pane.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "platform/platform_error.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/browser/web_engine.h"
#include "platform/qt/browser/web_engine_loader.h"

namespace brisklet::platform::qt {
namespace {

// Notes the watched widget's first paint, and calls painted on the turn of the event loop after
// it: by then the whole window has been painted and handed to the screen.
class FirstPaintWatch : public QObject {
 public:
  // As a child of the widget, the watch goes with it even if no paint ever comes.
  FirstPaintWatch(QWidget* widget, std::function<void()> painted)
      : QObject(widget), painted_(std::move(painted)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      onNextTurn(this, [this] { painted_(); });
    }
    return false;
  }

 private:
  std::function<void()> painted_;
};

}  // namespace

QtWebBrowserPane::QtWebBrowserPane(const ControlDesign& design, QWidget* parent, TwipsScale scale)
    : WidgetControl(design.name, new QWidget(parent), scale) {
  widget().setAutoFillBackground(true);
  widget().setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(&widget());
  layout->setContentsMargins(0, 0, 0, 0);
  // Watched from the start: a Navigate that comes once the pane has been painted must not wait
  // for a paint that may never come again.
  paintWatch_ = new FirstPaintWatch(&widget(), [this] {
    painted_ = true;
    if (navigated_) bringUpView();
  });
}

// The watch calls back into this object, so it has to go before the members do. The pointer is
// null if the watch has already removed itself.
QtWebBrowserPane::~QtWebBrowserPane() { delete paintWatch_.data(); }

std::int32_t QtWebBrowserPane::hWnd() const {
  throw PlatformError(kErrPropertyNotFound, "Object doesn't support this property or method");
}

void QtWebBrowserPane::Navigate(const std::string& url) {
  location_ = url;
  waiting_ = QUrl::fromUserInput(QString::fromStdString(url));
  if (view_ != nullptr) {
    webEngine()->load(*view_, waiting_);
    return;
  }
  if (std::exchange(navigated_, true)) return;
  if (painted_) onNextTurn(&widget(), [this] { bringUpView(); });
}

void QtWebBrowserPane::bringUpView() {
  WebEngine* engine = webEngine();
  if (engine == nullptr) {
    problem_ = new QLabel(webEngineProblem(), &widget());
    problem_->setAlignment(Qt::AlignCenter);
    problem_->setWordWrap(true);
    problem_->setMargin(8);
    widget().layout()->addWidget(problem_);
    problem_->show();
    return;
  }
  view_ = engine->newView(widget());
  widget().layout()->addWidget(view_);
  engine->load(*view_, waiting_);
}

// The text as the caller gave it, neither completed nor updated when the user follows a link.
std::string QtWebBrowserPane::LocationURL() const { return location_; }

QWidget* QtWebBrowserPane::view() const { return view_; }

QLabel* QtWebBrowserPane::problem() const { return problem_; }

}  // namespace brisklet::platform::qt
