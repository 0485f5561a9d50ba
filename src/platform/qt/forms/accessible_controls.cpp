#include "platform/qt/forms/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>

#include "platform/qt/controls/link_edit.h"
#include "platform/qt/controls/qt_scroll_bar.h"
#include "platform/qt/forms/form_window.h"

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
      if (window->type() == Qt::Popup || window->type() == Qt::Desktop || !window->isVisible()) {
        continue;
      }
      QAccessibleInterface* root = window->accessibleRoot();
      if (root != nullptr && root->object() != nullptr && root->object()->isWidgetType()) {
        list.append(root->object());
      }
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
