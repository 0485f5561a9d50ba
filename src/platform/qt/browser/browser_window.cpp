#include "platform/qt/browser/browser_window.h"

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

#include "platform/qt/base/frame_watch.h"
#include "platform/qt/base/next_turn.h"
#include "platform/qt/base/window_placement.h"
#include "platform/qt/browser/off_the_record_profile.h"
#include "platform/qt/browser/site_pages.h"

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
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("BrowserWindow"));
  setWindowTitle(QStringLiteral("brisklet"));
  buildActions();
  buildToolBar();
  buildStatusBar();
  buildMenus();
  setCentralWidget(new QWidget(this));
  resize(kDefaultSize);
  frame_ = new FrameWatch(
      this, [this] { applyWantedGeometry(); }, [this] { applyWantedGeometry(); });
  // The program's end takes the window along, left open or not: its page must go before the
  // web engine's profile, and an object that outlives the event loop finds the window gone.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
          [this] { delete this; });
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

QWebEngineView* BrowserWindow::view() {
  if (view_ == nullptr) {
    view_ = new QWebEngineView(this);
    view_->setPage(newOffTheRecordPage(view_));
    ReloadSitePagesOnPaletteChange(*view_);
    connectView();
    setCentralWidget(view_);
  }
  return view_;
}

bool BrowserWindow::hasView() const { return view_ != nullptr; }

void BrowserWindow::connectView() {
  QWebEnginePage* page = view_->page();
  connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { showAddress(url); });
  connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
    setWindowTitle(title.isEmpty() ? QStringLiteral("brisklet") : title);
  });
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
  startQueuedLoad();
  // A place asked for, or full screen, is the window's own.
  if (!placed_) {
    placed_ = true;
    if (!placeAsked_ && !isFullScreen()) placeNewWindow(*this);
  }
  show();
  raise();
}

void BrowserWindow::navigate(const QUrl& url) {
  requested_ = url;
  showAddress(url);
  view();
  if (!loadQueued_) {
    loadQueued_ = true;
    onNextTurn(this, [this] { loadRequested(); });
  }
}

// Starting a load makes the engine set up the page's renderer, tens of milliseconds; several
// navigations before the event loop runs load the last address only.
void BrowserWindow::loadRequested() {
  if (!loadQueued_) return;  // started already
  loadQueued_ = false;
  view()->setUrl(requested_);
}

void BrowserWindow::startQueuedLoad() {
  // The page's first load puts the engine's drawing surface into the window. Qt makes a window
  // that holds such a surface anew when the window already exists, and the window manager loses
  // what it knew of the old one, full screen among it: so the load starts before the window is
  // made, which showing it or asking for a window state does.
  if (loadQueued_ && !testAttribute(Qt::WA_WState_Created)) {
    loadRequested();
  }
}

QUrl BrowserWindow::location() const {
  if (!loadQueued_ && view_ != nullptr && !view_->url().isEmpty()) {
    return view_->url();
  }
  return requested_;
}

void BrowserWindow::setOuterWidth(int pixels) {
  wantedWidth_ = pixels;
  applyWantedGeometry();
}

void BrowserWindow::setOuterHeight(int pixels) {
  wantedHeight_ = pixels;
  applyWantedGeometry();
}

void BrowserWindow::setOuterLeft(int pixels) {
  wantedLeft_ = pixels;
  placeAsked_ = true;
  applyWantedGeometry();
}

void BrowserWindow::setOuterTop(int pixels) {
  wantedTop_ = pixels;
  placeAsked_ = true;
  applyWantedGeometry();
}

QRect BrowserWindow::outerGeometry() const {
  QRect outer = frameGeometry();
  if (isFullScreen()) {
    return outer;
  }
  outer.moveTo(wantedLeft_.value_or(outer.left()), wantedTop_.value_or(outer.top()));
  outer.setSize(
      QSize(wantedWidth_.value_or(outer.width()), wantedHeight_.value_or(outer.height())));
  return outer;
}

void BrowserWindow::applyWantedGeometry() {
  // A resize or move ends Qt's full-screen state; the geometry asked for meanwhile is the one
  // the window has when it leaves full screen.
  if (isFullScreen()) {
    return;
  }
  if (wantedWidth_ || wantedHeight_) {
    const QSize extra = frame_->frameExtra();
    const QSize inner = QSize(wantedWidth_ ? *wantedWidth_ - extra.width() : width(),
                              wantedHeight_ ? *wantedHeight_ - extra.height() : height())
                            .expandedTo(QSize(1, 1));
    if (resizable_) {
      resize(inner);
    } else {
      setFixedSize(inner);
    }
  }
  if (wantedLeft_ || wantedTop_) {
    // Qt places a top-level window by its frame.
    move(wantedLeft_.value_or(pos().x()), wantedTop_.value_or(pos().y()));
  }
  if (frame_->isOnScreen()) {
    wantedWidth_.reset();
    wantedHeight_.reset();
    wantedLeft_.reset();
    wantedTop_.reset();
  }
}

void BrowserWindow::updateSizeConstraints() {
  statusBar()->setSizeGripEnabled(resizable_);
  if (resizable_ || isFullScreen()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(normalGeometry().size());
  }
}

void BrowserWindow::setMenuBarShown(bool on) { menuBar()->setVisible(on); }

bool BrowserWindow::menuBarShown() const { return !menuBar()->isHidden(); }

void BrowserWindow::setToolBarShown(bool on) { toolBar_->setVisible(on); }

bool BrowserWindow::toolBarShown() const { return !toolBar_->isHidden(); }

void BrowserWindow::setStatusBarShown(bool on) {
  statusBarToggle_->setChecked(on);
  statusBar()->setVisible(on);
}

bool BrowserWindow::statusBarShown() const { return !statusBar()->isHidden(); }

void BrowserWindow::setResizable(bool on) {
  resizable_ = on;
  updateSizeConstraints();
}

void BrowserWindow::setFullScreenState(bool on) {
  startQueuedLoad();
  if (on) {
    // A window manager keeps a window of fixed size at that size, full screen or not: the fixed
    // size goes before the manager hears of full screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  }
  updateSizeConstraints();
}

void BrowserWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    // Into full screen, also at the window manager's request: no fixed size to hold it back.
    // Out of it: the size is fixed again, and what was asked meanwhile applies.
    updateSizeConstraints();
    applyWantedGeometry();
  }
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  closed_ = event->isAccepted();
}

}  // namespace brisklet::platform::qt
