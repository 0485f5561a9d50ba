#include "platform/qt/forms/detail/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "platform/qt/controls/link_edit.h"
#include "platform/qt/controls/qt_scroll_bar.h"
#include "platform/qt/forms/detail/form_window.h"

namespace brisklet::platform::qt {
namespace {

// The program as assistive tools see it: its shown widget windows. Qt's own list also holds
// every top-level QWindow, hidden ones (a demonstration window that Reset hid) and the
// never-shown window ("Offscreen") into which each web view renders; the page itself is reached
// through the view's widget.
class WidgetWindowsApplication : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(windows().size()); }

  QAccessibleInterface* child(int index) const override {
    const QObjectList list = windows();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index))
                                             : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == nullptr ? -1 : static_cast<int>(windows().indexOf(child->object()));
  }

 private:
  static QObjectList windows() {
    QObjectList list;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->type() == Qt::Desktop || !window->isVisible()) {
        continue;
      }
      QAccessibleInterface* root = window->accessibleRoot();
      if (root == nullptr || root->object() == nullptr || !root->object()->isWidgetType()) {
        continue;
      }
      // Of the pop-up windows, an open menu is on the screen and its items are the choice the
      // user is making; the others (a web view's pickers) are reached through their views.
      if (window->type() == Qt::Popup && qobject_cast<QMenu*>(root->object()) == nullptr) {
        continue;
      }
      list.append(root->object());
    }
    return list;
  }
};

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkEdit* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // A link is named by the text it shows, unless it was given a name of its own.
  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) {
      text = static_cast<LinkEdit*>(widget())->text();
    }
    return text;
  }

  QStringList actionNames() const override {
    if (!widget()->isEnabled()) {
      return {};
    }
    return {pressAction(), setFocusAction()};
  }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) {
      static_cast<LinkEdit*>(widget())->activate();
    } else {
      QAccessibleWidget::doAction(actionName);
    }
  }
};

// A spinner's value, which assistive tools read and step (their Increase and Decrease). Qt's
// own sets the value of a locked bar as well, which a click cannot; this one leaves it alone.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinnerAccessible(SpinnerBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) {
      return QString::number(bar()->value());
    }
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return bar()->value(); }
  void setCurrentValue(const QVariant& value) override {
    if (bar()->isEnabled()) {
      bar()->setValue(value.toInt());
    }
  }
  QVariant maximumValue() const override { return bar()->maximum(); }
  QVariant minimumValue() const override { return bar()->minimum(); }
  QVariant minimumStepSize() const override { return bar()->singleStep(); }

 private:
  SpinnerBar* bar() const { return static_cast<SpinnerBar*>(widget()); }
};

// A menu item that carries a hint (its status tip, set from the design): Qt's own item says
// nothing of it, so assistive tools would read the item's name alone. Everything else is as
// Qt's item gives it: the role, the check mark, the place on the screen, Press.
class HintedMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  HintedMenuItemAccessible(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

  bool isValid() const override { return !action_.isNull() && !menu_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    return menu_.isNull() ? nullptr : menu_->window()->windowHandle();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: {
        QString name = action_->text();
        return name.remove(QLatin1Char('&'));
      }
      case QAccessible::Description:
        return action_->statusTip();
      case QAccessible::Accelerator:
        return action_->shortcut().toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect place = menu_->actionGeometry(action_);
    return place.translated(menu_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    return action_->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

QMenu* menuHolding(QAction* action) {
  for (QObject* holder : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  }
  return nullptr;
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
  if (object == QCoreApplication::instance()) {
    return new WidgetWindowsApplication;
  }
  // Qt asks once for each class the object is, from its own class up; our widgets declare no
  // class of their own, so they come as the Qt class they extend. Nothing else is touched: the
  // web engine asks about objects of its own too, some while they are still being built.
  if (className == QLatin1String("QWidget")) {
    if (auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(object))) {
      return new QAccessibleWidget(window, QAccessible::Window);
    }
  } else if (className == QLatin1String("QLineEdit")) {
    if (auto* link = dynamic_cast<LinkEdit*>(static_cast<QWidget*>(object))) {
      return new LinkAccessible(link);
    }
  } else if (className == QLatin1String("QAction")) {
    auto* action = static_cast<QAction*>(object);
    QMenu* menu = menuHolding(action);
    if (menu != nullptr && !action->statusTip().isEmpty() && action->menu() == nullptr) {
      return new HintedMenuItemAccessible(action, menu);
    }
  } else if (className == QLatin1String("QScrollBar")) {
    if (auto* bar = dynamic_cast<SpinnerBar*>(static_cast<QWidget*>(object))) {
      return new SpinnerAccessible(bar);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace brisklet::platform::qt
