/*
 * Shows web pages in a main window with menus, an address field and load progress, and lets its
 * owner set size, position and bars. The web view is made on first need; until then an empty
 * widget fills the centre. Navigation records the address, shows it and queues one load, and the
 * page's signals then keep title, address and buttons up to date. Sizes are given with the window
 * frame included, so a requested size stays pending until the frame's thickness is known.
 */
#include "platform/qt/browser_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/qt/off_the_record_profile.h"

namespace brisklet::platform::qt {
namespace {

constexpr QSize kDefaultSize(800, 600);
const QUrl kHome(QStringLiteral("about:blank"));

// The style draws its icons anew on every request and a theme lookup reads the disk each time,
// a few milliseconds a window; every Generate after a Reset builds a window. So the icons are
// made once and kept with the application.
class NavigationIcons : public QObject {
 public:
  static const NavigationIcons& get() {
    // The icons are a child of the application object and go with it; the guarded pointer then
    // reads null, and the next call makes a new set.
    static QPointer<NavigationIcons> icons;
    if (icons.isNull()) {
      icons = new NavigationIcons(QCoreApplication::instance());
    }
    return *icons;
  }

  QIcon back, forward, reload, stop, home;

 private:
  explicit NavigationIcons(QObject* parent) : QObject(parent) {
    QStyle* s = QApplication::style();
    back = s->standardIcon(QStyle::SP_ArrowBack);
    forward = s->standardIcon(QStyle::SP_ArrowForward);
    reload = s->standardIcon(QStyle::SP_BrowserReload);
    stop = s->standardIcon(QStyle::SP_BrowserStop);
    home = QIcon::fromTheme(QStringLiteral("go-home"), s->standardIcon(QStyle::SP_DirHomeIcon));
  }
};

}  // namespace

BrowserWindow::BrowserWindow() {
  // Closing deletes the window, so it must be created with new, and plain pointers to it are stale
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("BrowserWindow"));
  setWindowTitle(QStringLiteral("brisklet"));
  // The order matters: the tool bar takes the actions, and the menus take the tool bar's toggle
  // and the status bar's toggle.
  buildActions();
  buildToolBar();
  buildStatusBar();
  buildMenus();
  setCentralWidget(new QWidget(this));
  resize(kDefaultSize);
}

BrowserWindow::~BrowserWindow() {
  if (view_ == nullptr) {
    return;
  }
  // Tearing down a page takes milliseconds; whoever drops the window (Generate replacing the
  // demonstration browser) should not wait for it.
  if (QCoreApplication::closingDown()) {
    delete view_;
  } else {
    view_->setParent(nullptr);
    view_->deleteLater();
  }
}

void BrowserWindow::buildActions() {
  const NavigationIcons& icons = NavigationIcons::get();
  back_ = new QAction(icons.back, tr("&Back"), this);
  back_->setShortcut(QKeySequence::Back);
  back_->setEnabled(false);
  forward_ = new QAction(icons.forward, tr("&Forward"), this);
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);
  reload_ = new QAction(icons.reload, tr("&Reload"), this);
  reload_->setShortcut(QKeySequence::Refresh);
  stop_ = new QAction(icons.stop, tr("&Stop"), this);
  stop_->setShortcut(QKeySequence(Qt::Key_Escape));
  stop_->setEnabled(false);
  home_ = new QAction(icons.home, tr("&Home"), this);
  close_ = new QAction(tr("&Close"), this);
  close_->setShortcut(QKeySequence::Close);

  connect(back_, &QAction::triggered, this, [this] { view()->back(); });
  connect(forward_, &QAction::triggered, this, [this] { view()->forward(); });
  connect(reload_, &QAction::triggered, this, [this] { view()->reload(); });
  connect(stop_, &QAction::triggered, this, [this] { view()->stop(); });
  connect(home_, &QAction::triggered, this, [this] { navigate(kHome); });
  connect(close_, &QAction::triggered, this, &QWidget::close);
}

void BrowserWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(close_);
  QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
  viewMenu->addAction(back_);
  viewMenu->addAction(forward_);
  viewMenu->addAction(home_);
  viewMenu->addSeparator();
  viewMenu->addAction(stop_);
  viewMenu->addAction(reload_);
  viewMenu->addSeparator();
  // This action belongs to the tool bar, which keeps its tick in step with whether the bar is
  // shown.
  QAction* toolBarToggle = toolBar_->toggleViewAction();
  toolBarToggle->setText(tr("&Tool Bar"));
  viewMenu->addAction(toolBarToggle);
  viewMenu->addAction(statusBarToggle_);
}

void BrowserWindow::buildToolBar() {
  toolBar_ = addToolBar(tr("Navigation"));
  toolBar_->setObjectName(QStringLiteral("navigationBar"));
  toolBar_->setMovable(false);
  toolBar_->addAction(back_);
  toolBar_->addAction(forward_);
  toolBar_->addAction(reload_);
  toolBar_->addAction(stop_);
  toolBar_->addAction(home_);
  address_ = new QLineEdit(toolBar_);
  address_->setObjectName(QStringLiteral("address"));
  address_->setAccessibleName(QStringLiteral("Address"));
  address_->setClearButtonEnabled(true);
  toolBar_->addWidget(address_);
  // fromUserInput() completes what was typed, for instance a host name without a scheme.
  connect(address_, &QLineEdit::returnPressed, this,
          [this] { navigate(QUrl::fromUserInput(address_->text())); });
}

void BrowserWindow::buildStatusBar() {
  progress_ = new QProgressBar(statusBar());
  progress_->setObjectName(QStringLiteral("loadProgress"));
  progress_->setRange(0, 100);
  progress_->setMaximumWidth(160);
  progress_->setVisible(false);
  statusBar()->addPermanentWidget(progress_);
  statusBarToggle_ = new QAction(tr("Status &Bar"), this);
  statusBarToggle_->setCheckable(true);
  statusBarToggle_->setChecked(true);
  connect(statusBarToggle_, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

// Creates the view on the first call and replaces the empty central widget with it. view_ is set
// before connectView(), which reads the page from it.
QWebEngineView* BrowserWindow::view() {
  if (view_ == nullptr) {
    view_ = new QWebEngineView(this);
    view_->setPage(new QWebEnginePage(offTheRecordProfile(), view_));
    connectView();
    setCentralWidget(view_);
  }
  return view_;
}

void BrowserWindow::connectView() {
  QWebEnginePage* page = view_->page();
  connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { showAddress(url); });
  connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
    setWindowTitle(title.isEmpty() ? QStringLiteral("brisklet") : title);
  });
  // The address arrives empty when the pointer leaves a link, which clears the message.
  connect(page, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
    if (url.isEmpty()) {
      statusBar()->clearMessage();
    } else {
      statusBar()->showMessage(url);
    }
  });
  connect(page, &QWebEnginePage::loadStarted, this, [this] {
    stop_->setEnabled(true);
    progress_->setValue(0);
    progress_->setVisible(true);
  });
  connect(page, &QWebEnginePage::loadProgress, progress_, &QProgressBar::setValue);
  // The signal's success flag is not taken, so a failed load also resets the Stop button and the
  // progress bar.
  connect(page, &QWebEnginePage::loadFinished, this, [this, page] {
    stop_->setEnabled(false);
    progress_->setVisible(false);
    back_->setEnabled(page->history()->canGoBack());
    forward_->setEnabled(page->history()->canGoForward());
  });
}

// Long addresses show their beginning, the scheme and host, as browsers do.
void BrowserWindow::showAddress(const QUrl& url) {
  address_->setText(url.toString());
  address_->setCursorPosition(0);
}

void BrowserWindow::showWindow() {
  view();
  show();
  raise();
}

void BrowserWindow::navigate(const QUrl& url) {
  requested_ = url;
  showAddress(url);
  view();
  // With two calls before the event loop runs, the first queues the load and the second only
  // overwrites requested_.
  if (!loadQueued_) {
    loadQueued_ = true;
    QMetaObject::invokeMethod(this, &BrowserWindow::loadRequested, Qt::QueuedConnection);
  }
}

// Starting a load makes the engine set up the page's renderer, tens of milliseconds; several
// navigations before the event loop runs load the last address only.
void BrowserWindow::loadRequested() {
  // Cleared before setUrl(), so a navigate() made while that runs queues a load of its own.
  loadQueued_ = false;
  view()->setUrl(requested_);
}

QUrl BrowserWindow::location() const {
  // While a load is queued the view still holds the previous address, so the requested one is the
  // answer.
  if (!loadQueued_ && view_ != nullptr && !view_->url().isEmpty()) {
    return view_->url();
  }
  return requested_;
}

// Zero until the window has a frame, which the sizing code reads as not known yet. A frame of 808
// by 630 around 800 by 600 gives 8 by 30.
QSize BrowserWindow::frameExtra() const { return frameGeometry().size() - size(); }

void BrowserWindow::setOuterWidth(int pixels) {
  resizeOuter(QSize(pixels, frameGeometry().height()));
}

void BrowserWindow::setOuterHeight(int pixels) {
  resizeOuter(QSize(frameGeometry().width(), pixels));
}

// For a window, pos() and move() count from the frame's corner, so no allowance for the frame is
// needed.
void BrowserWindow::setOuterLeft(int pixels) { move(pixels, pos().y()); }

void BrowserWindow::setOuterTop(int pixels) { move(pos().x(), pixels); }

void BrowserWindow::resizeOuter(QSize outer) {
  pendingOuter_ = outer;
  applyOuterSize();
}

// With 500 by 400 pending and a frame of 8 by 30, the inside becomes 492 by 370; it is never less
// than 1 by 1. The pending size is cleared before resizing, because the resize event comes back
// through event() and would apply it again.
void BrowserWindow::applyOuterSize() {
  const QSize extra = frameExtra();
  const QSize inner = (pendingOuter_ - extra).expandedTo(QSize(1, 1));
  if (!extra.isNull()) {
    pendingOuter_ = QSize();
  }
  if (resizable_ || isFullScreen()) {
    resize(inner);
  } else {
    // A fixed window has equal least and greatest sizes, so both limits must move along with the
    // size.
    setFixedSize(inner);
  }
}

void BrowserWindow::updateSizeConstraints() {
  statusBar()->setSizeGripEnabled(resizable_);
  // Full screen needs the limits lifted even when the user may not resize the window. Afterwards
  // normalGeometry() gives back the size from before full screen, not the screen's.
  if (resizable_ || isFullScreen()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(normalGeometry().size());
  }
}

void BrowserWindow::setMenuBarShown(bool on) { menuBar()->setVisible(on); }

// isVisible() would be false for a bar whenever the window itself is not shown; isHidden() looks
// at the bar's own state.
bool BrowserWindow::menuBarShown() const { return !menuBar()->isHidden(); }

void BrowserWindow::setToolBarShown(bool on) { toolBar_->setVisible(on); }

bool BrowserWindow::toolBarShown() const { return !toolBar_->isHidden(); }

void BrowserWindow::setStatusBarShown(bool on) {
  statusBarToggle_->setChecked(on);
  // setChecked() signals only a change, so the bar is also set directly in case the tick already
  // matched.
  statusBar()->setVisible(on);
}

bool BrowserWindow::statusBarShown() const { return !statusBar()->isHidden(); }

void BrowserWindow::setResizable(bool on) {
  resizable_ = on;
  updateSizeConstraints();
}

void BrowserWindow::setFullScreenState(bool on) {
  if (on) {
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  }
  // Comes after the state change, since it asks isFullScreen().
  updateSizeConstraints();
}

bool BrowserWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  // The window deletes itself on close: the base class ends a deferred delete with `delete
  // this`, so nothing of the window may be touched after it.
  if (type == QEvent::DeferredDelete) return QMainWindow::event(event);
  const bool handled = QMainWindow::event(event);
  // The frame may become known with any of these events. The base class has handled the event by
  // now, so the geometry read here is current.
  if (pendingOuter_.isValid() &&
      (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
      !frameExtra().isNull()) {
    applyOuterSize();
  }
  return handled;
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // Read after the base class has run, because a close can be refused.
  closed_ = event->isAccepted();
}

}  // namespace brisklet::platform::qt
