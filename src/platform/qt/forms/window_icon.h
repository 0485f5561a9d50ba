#pragma once

#include <QIcon>
#include <QString>

namespace brisklet::platform::qt {

// A window icon in every size that a resource folder (":/brisklet/icon") holds, one picture a
// file, so the window manager, the task bar and the window switcher each pick a sharp one; a
// single file gives an icon of that one picture.
QIcon WindowIconFrom(const QString& resource);

}  // namespace brisklet::platform::qt
