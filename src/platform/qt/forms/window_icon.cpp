#include "platform/qt/forms/window_icon.h"

#include <QDir>
#include <QFileInfo>

namespace brisklet::platform::qt {

QIcon WindowIconFrom(const QString& resource) {
  if (!QFileInfo(resource).isDir()) return QIcon(resource);
  QIcon icon;
  const QDir folder(resource);
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    icon.addFile(folder.filePath(name));
  }
  return icon;
}

}  // namespace brisklet::platform::qt
