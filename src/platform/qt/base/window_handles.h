#pragma once

#include <cstdint>

class QWidget;

namespace brisklet::platform::qt {

// The layer's own window handles: small positive numbers, not native window ids, so no native
// window is forced into existence. A handle stays valid until its widget is destroyed.
std::int32_t handleFor(QWidget* widget);
// The widget behind a handle; nullptr for 0, an unknown handle, or a destroyed widget.
QWidget* widgetFor(std::int32_t handle);

}  // namespace brisklet::platform::qt
