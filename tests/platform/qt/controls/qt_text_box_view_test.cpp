#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/form.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"

namespace brisklet::platform::qt {
namespace {

// Borderless boxes as the windows design them: each width was chosen to just hold its text.
FormDesign borderlessBoxesDesign() {
  FormDesign design{.name = "Boxes", .caption = "Boxes", .clientWidth = 6000, .clientHeight = 3000};
  design.controls = {
      {.name = "txtLink",
       .kind = Kind::TextBox,
       .rect = {120, 120, 1935, 240},
       .text = "Select Launch Method",
       .font = {"Arial", 9.75, false, true},
       .backColor = 0x8000000Fu,
       .borderless = true},
      {.name = "txtWidth",
       .kind = Kind::TextBox,
       .rect = {120, 600, 735, 285},
       .text = "4300",
       .backColor = 0x80000004u,
       .borderless = true},
      // Made exactly as wide as its text advances once the font is known.
      {.name = "txtTight",
       .kind = Kind::TextBox,
       .rect = {120, 1200, 3000, 285},
       .text = "Current Method: BUTTON CLICK",
       .font = {"Arial", 9, true},
       .borderless = true},
  };
  return design;
}

// The first and one past the last column of `image` holding a pixel unlike its top-left one.
std::pair<int, int> inkColumns(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  int first = image.width();
  int end = 0;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != background) {
        first = std::min(first, x);
        end = x + 1;
        break;
      }
    }
  }
  return {first, end};
}

// How wide the text's ink is when nothing can clip it.
int freeInkWidth(const QLineEdit& edit) {
  const QFontMetrics metrics(edit.font());
  const int margin = metrics.height();
  QImage image(metrics.horizontalAdvance(edit.text()) + 2 * margin, edit.height(),
               QImage::Format_ARGB32);
  image.fill(edit.palette().color(QPalette::Base));
  QPainter painter(&image);
  painter.setFont(edit.font());
  painter.setPen(edit.palette().color(QPalette::Text));
  painter.drawText(margin, metrics.ascent(), edit.text());
  painter.end();
  const auto [first, end] = inkColumns(image);
  return end - first;
}

class BorderlessBoxTest : public ::testing::Test {
 protected:
  BorderlessBoxTest() : form(factory.CreateForm(borderlessBoxesDesign())) {
    form->Show();
    TextBox& tight = form->textBox("txtTight");
    const QLineEdit* shown = edit("txtTight");
    const double twipsPerPixel = tight.Width() / shown->width();
    tight.setWidth(QFontMetrics(shown->font()).horizontalAdvance(shown->text()) * twipsPerPixel);
  }

  QLineEdit* edit(const char* name) const {
    return static_cast<QtForm&>(*form).window()->findChild<QLineEdit*>(QString::fromLatin1(name));
  }

  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

TEST_F(BorderlessBoxTest, DesignedWidthShowsTheWholeText) {
  for (const char* name : {"txtLink", "txtWidth", "txtTight"}) {
    SCOPED_TRACE(name);
    QLineEdit* box = edit(name);
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()),
              box->contentsRect().width());
    const auto [first, end] = inkColumns(box->grab().toImage());
    EXPECT_LE(end, box->width());
    EXPECT_EQ(end - first, freeInkWidth(*box));
  }
}

}  // namespace
}  // namespace brisklet::platform::qt
