/*
 * Gives widgets integer handles and finds them again by handle, through two maps in one
 * process-wide registry. The first request enters a widget in both maps; its destroyed signal
 * takes it out of both.
 */
#include "platform/qt/base/window_handles.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brisklet::platform::qt {
namespace {

struct Registry {
  QHash<std::int32_t, QPointer<QWidget>> widgets;
  QHash<const QWidget*, std::int32_t> handles;
  std::int32_t next = 0x100;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

std::int32_t handleFor(QWidget* widget) {
  if (widget == nullptr) {
    return 0;
  }
  Registry& r = registry();
  if (auto it = r.handles.constFind(widget); it != r.handles.cend()) {
    return it.value();
  }
  const std::int32_t handle = r.next;
  // Counts on even after widgets go: 256, 260, 264.
  r.next += 4;
  r.widgets.insert(handle, widget);
  r.handles.insert(widget, handle);
  QObject::connect(widget, &QObject::destroyed, [handle](QObject* gone) {
    Registry& reg = registry();
    reg.widgets.remove(handle);
    // Left in the map, this address would give a later widget allocated there the old handle.
    reg.handles.remove(static_cast<const QWidget*>(gone));
  });
  return handle;
}

QWidget* widgetFor(std::int32_t handle) {
  const Registry& r = registry();
  auto it = r.widgets.constFind(handle);
  return it == r.widgets.cend() ? nullptr : it.value().data();
}

}  // namespace brisklet::platform::qt
