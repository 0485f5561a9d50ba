/*
 * Wraps one Qt menu entry as a control with a name, tag, check mark and click callback. The
 * constructor builds either a submenu or a plain action, and from then on both are worked through
 * the same QAction. Qt parents own these objects and the item holds only guarded pointers, so
 * calls that need the action throw once it is destroyed, while the name, tag, checked and visible
 * values are answered from members.
 */
#include "platform/qt/controls/qt_menu_item.h"

#include "platform/platform_error.h"

namespace brisklet::platform::qt {
namespace {

// Being noreturn lets the getters below that return a value call this without a return statement.
[[noreturn]] void noSuchProperty() {
  throw PlatformError(kErrPropertyNotFound, "Object doesn't support this property or method");
}

}  // namespace

QtMenuItem::QtMenuItem(const MenuDesign& design, QMenu* parentMenu, bool holdsItems,
                       QWidget* window)
    : name_(design.name), checked_(design.checked), visible_(design.visible) {
  const QString caption = QString::fromStdString(design.caption);
  if (holdsItems) {
    // Without a parent menu, the window becomes the Qt parent and so the owner.
    menu_ = parentMenu != nullptr ? parentMenu->addMenu(caption) : new QMenu(caption, window);
    menu_->setObjectName(QString::fromStdString(name_));
    action_ = menu_->menuAction();
  } else {
    action_ = parentMenu != nullptr ? parentMenu->addAction(caption) : new QAction(caption, window);
  }
  action_->setObjectName(QString::fromStdString(name_));
  if (!design.hint.empty()) {
    const QString hint = QString::fromStdString(design.hint);
    action_->setToolTip(hint);
    action_->setStatusTip(hint);
    // QMenu shows no tooltips by default; this turns them on for the whole parent menu.
    if (parentMenu != nullptr) parentMenu->setToolTipsVisible(true);
  }
  action_->setVisible(visible_);
  showCheckMark();
  QObject::connect(action_, &QAction::triggered, [this] {
    // Choosing a checkable action flips its mark; the mark follows Checked alone.
    showCheckMark();
    // The mark is restored first, so a handler that calls setChecked has the last word.
    if (onClick) {
      onClick();
    }
  });
}

std::string QtMenuItem::Name() const { return name_; }
double QtMenuItem::Left() const { noSuchProperty(); }
void QtMenuItem::setLeft(double) { noSuchProperty(); }
double QtMenuItem::Top() const { noSuchProperty(); }
void QtMenuItem::setTop(double) { noSuchProperty(); }
double QtMenuItem::Width() const { noSuchProperty(); }
void QtMenuItem::setWidth(double) { noSuchProperty(); }
double QtMenuItem::Height() const { noSuchProperty(); }
void QtMenuItem::setHeight(double) { noSuchProperty(); }
std::int32_t QtMenuItem::hWnd() const { noSuchProperty(); }

std::string QtMenuItem::Tag() const { return tag_; }

void QtMenuItem::setTag(const std::string& tag) { tag_ = tag; }

bool QtMenuItem::Enabled() const { return action().isEnabled(); }

void QtMenuItem::setEnabled(bool enabled) { action().setEnabled(enabled); }

std::string QtMenuItem::Caption() const { return action().text().toStdString(); }

bool QtMenuItem::Checked() const { return checked_; }

void QtMenuItem::setChecked(bool checked) {
  checked_ = checked;
  showCheckMark();
}

bool QtMenuItem::Visible() const { return visible_; }

QMenu* QtMenuItem::menu() const { return menu_.data(); }

// Throws kErrObjectGone instead of dereferencing a pointer that Qt has cleared.
QAction& QtMenuItem::action() const {
  if (action_.isNull()) {
    throw PlatformError(kErrObjectGone, "The menu item's window is gone");
  }
  return *action_;
}

void QtMenuItem::showCheckMark() {
  // Only a checked item is checkable, so an unchecked one shows no empty box.
  action().setCheckable(checked_);
  action().setChecked(checked_);
}

}  // namespace brisklet::platform::qt
