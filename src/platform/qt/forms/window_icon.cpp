#include "platform/qt/forms/window_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace brisklet::platform::qt {

namespace {

// Reads one picture in the format its name gives, so that no image-format plugin is loaded to
// guess it from the content (the program's pictures are PNG, which Qt reads itself).
void addPicture(QIcon& icon, const QString& path) {
  if (!QFileInfo::exists(path)) return;
  QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    icon.addFile(path);  // not of its name's format: let Qt find out what it is
    return;
  }
  icon.addPixmap(QPixmap::fromImage(picture));
}

QIcon readIcon(const QString& resource) {
  QIcon icon;
  if (!QFileInfo(resource).isDir()) {
    addPicture(icon, resource);
    return icon;
  }
  const QDir folder(resource);
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    addPicture(icon, folder.filePath(name));
  }
  return icon;
}

}  // namespace

QIcon WindowIconFrom(const QString& resource) {
  // The program and each of its windows ask for the same icon; a resource never changes, so
  // its pictures are read once. The cache lives as long as the process.
  if (!resource.startsWith(u':')) return readIcon(resource);
  static auto* const read = new QHash<QString, QIcon>();
  const auto found = read->constFind(resource);
  if (found != read->constEnd()) return *found;
  return *read->insert(resource, readIcon(resource));
}

}  // namespace brisklet::platform::qt
