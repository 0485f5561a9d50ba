/*
 * Turns a control's name into real input. The check for a disabled control comes first, for menu
 * items and widgets alike; a menu item's action is then looked up by object name, while a widget
 * gets a left click at a point worked out for its type. Widget and point must change together,
 * because mouseClick reads the point in the coordinates of the widget it is given.
 */
#include "support/press.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <QtTest/QTest>
#include <stdexcept>
#include <string>

#include "platform/form.h"
#include "platform/qt/base/window_handles.h"
#include "platform/qt/controls/widget_backed.h"

namespace brisklet::support {

void Press(platform::Form& form, std::string_view name) {
  const std::string what(name);
  platform::Control& control = form.control(name);
  if (!control.Enabled()) throw std::logic_error(what + " is disabled: no click reaches it");
  if (control.IsMenuItem()) {
    QWidget* window = platform::qt::widgetFor(form.hWnd());
    QAction* action =
        window == nullptr ? nullptr : window->findChild<QAction*>(QString::fromStdString(what));
    if (action == nullptr) throw std::logic_error("no action for the menu item " + what);
    action->trigger();
    return;
  }
  auto* backed = dynamic_cast<platform::qt::WidgetBacked*>(&control);
  if (backed == nullptr) throw std::logic_error(what + " has no widget to click");
  QWidget* target = &backed->widget();
  QPoint point = target->rect().center();
  // A scroll area shows its text in the viewport, so the click goes there, with the centre taken
  // again in the viewport's coordinates.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
    target = area->viewport();
    point = target->rect().center();
  } else if (qobject_cast<QCheckBox*>(target) != nullptr ||
             qobject_cast<QRadioButton*>(target) != nullptr) {
    // On the box itself, which stands at the side its caption leaves free.
    point = QPoint(target->isRightToLeft() ? target->width() - 8 : 8, target->height() / 2);
  }
  QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

}  // namespace brisklet::support
