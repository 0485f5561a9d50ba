#include "platform/qt/forms/window_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>

namespace brisklet::platform::qt {
namespace {

QImage square(int side, QColor colour) {
  QImage picture(side, side, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

QSet<int> sidesOf(const QIcon& icon) {
  QSet<int> sides;
  for (const QSize& size : icon.availableSizes()) sides.insert(size.width());
  return sides;
}

// Every picture of the folder is in the icon, also one whose content is not of its name's
// format (read by what it holds), and each size shows its own picture.
TEST(WindowIconTest, EveryPictureOfAFolderInItsOwnSize) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(square(16, Qt::red).save(folder.filePath(QStringLiteral("16.png")), "PNG"));
  ASSERT_TRUE(square(32, Qt::green).save(folder.filePath(QStringLiteral("32.png")), "PNG"));
  ASSERT_TRUE(square(48, Qt::blue).save(folder.filePath(QStringLiteral("48.png")), "BMP"));

  const QIcon icon = WindowIconFrom(folder.path());
  EXPECT_EQ(sidesOf(icon), (QSet<int>{16, 32, 48}));
  EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(icon.pixmap(32).toImage().pixelColor(8, 8), QColor(Qt::green));
  EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

TEST(WindowIconTest, OneFileGivesThatOnePicture) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(square(24, Qt::yellow).save(folder.filePath(QStringLiteral("only.png")), "PNG"));
  EXPECT_EQ(sidesOf(WindowIconFrom(folder.filePath(QStringLiteral("only.png")))), (QSet<int>{24}));
  EXPECT_TRUE(WindowIconFrom(folder.filePath(QStringLiteral("missing.png"))).isNull());
}

}  // namespace
}  // namespace brisklet::platform::qt
