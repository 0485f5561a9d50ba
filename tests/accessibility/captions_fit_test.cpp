/*
 * Loads each window of the table through the Qt form factory and checks that the captions of its
 * check boxes and radio buttons fit the room the style leaves beside the indicator. The table
 * holds design functions, so a fresh form is built inside each test. Both the room and the
 * caption's width come from the live widget, so the result depends on the style and font the tests
 * run under.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/form.h"
#include "platform/qt/forms/qt_form.h"
#include "platform/qt/forms/qt_form_factory.h"
#include "windows/closers/davuvirav_design.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::platform::qt {
namespace {

struct Window {
  const char* label;
  std::function<FormDesign()> design;
};

// GoogleTest finds this through argument-dependent lookup and prints the label where it would
// otherwise dump the parameter's bytes.
void PrintTo(const Window& w, std::ostream* os) { *os << w.label; }

// The room a style leaves a check or option box's caption inside the box's own width.
int captionRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  // A button that is not a check box is measured as a radio button, so the caller has to filter
  // out other kinds first.
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  return button->style()
      ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                       &option, button)
      .width();
}

class CaptionsFitTest : public ::testing::TestWithParam<Window> {};

TEST_P(CaptionsFitTest, EveryBoxShowsItsWholeCaptionInItsDesignedWidth) {
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(GetParam().design());
  form->Load();
  const auto buttons = static_cast<QtForm&>(*form).window()->findChildren<QAbstractButton*>();
  int boxes = 0;
  for (QAbstractButton* button : buttons) {
    if (qobject_cast<QCheckBox*>(button) == nullptr &&
        qobject_cast<QRadioButton*>(button) == nullptr) {
      continue;
    }
    ++boxes;
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_GE(captionRoom(button), button->fontMetrics().horizontalAdvance(button->text()));
  }
  // Without this count, a window in which no box was found would pass with nothing measured.
  EXPECT_GT(boxes, 0);
}

const Window kWindows[] = {
    {"PopupGenerator", windows::generator::PopupGeneratorDesign},
    {"Davuvirav", windows::closers::DavuviravDesign},
};

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsFitTest, ::testing::ValuesIn(kWindows),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

}  // namespace
}  // namespace brisklet::platform::qt
