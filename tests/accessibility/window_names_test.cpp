/*
 * Loads the program's windows from their designs and checks the name an assistive tool would read
 * for their controls. One parameterised fixture serves two tests: the first compares chosen
 * controls with the exact names in the table, the second walks every control of the design. A
 * separate test builds a small form to check that a name set on one row stays with that row.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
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

struct NameCase {
  const char* control;
  const char* name;
};

// Holds the function that makes the design instead of a finished design, so it is called only when
// the fixture builds its form.
struct WindowCase {
  const char* label;
  std::function<FormDesign()> design;
  std::vector<NameCase> names;
};

// GoogleTest finds this by its name and argument types and prints the label in messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.label; }

std::string accessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? std::string("<none>") : face->text(QAccessible::Name).toStdString();
}

class WindowNamesTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  // The form is loaded but not shown, so the names have to be in place before the window appears.
  WindowNamesTest() : form(factory.CreateForm(GetParam().design())) {
    form->Load();
    QAccessible::setActive(true);
  }

  QWidget* widget(const std::string& name) const {
    return static_cast<QtForm&>(*form).window()->findChild<QWidget*>(QString::fromStdString(name));
  }

  QtFormFactory factory;
  std::unique_ptr<Form> form;
};

TEST_P(WindowNamesTest, BoxesAndFramesAreNamedAsTheWindowShowsThem) {
  for (const NameCase& c : GetParam().names) {
    SCOPED_TRACE(c.control);
    QWidget* named = widget(c.control);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(accessibleName(named), c.name);
  }
}

// Takes its list from the loaded form's own design, so a control added to either window is checked
// without a new entry in the table.
TEST_P(WindowNamesTest, EveryControlHasAnAccessibleName) {
  for (const ControlDesign& design : form->Design().controls) {
    SCOPED_TRACE(design.name);
    QWidget* control = widget(design.name);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(accessibleName(control).empty());
  }
}

const WindowCase kWindows[] = {
    {"PopupGenerator",
     windows::generator::PopupGeneratorDesign,
     {
         {"txtFunctionname", "Function Name"},
         {"txtPopupname", "PopUp Name"},
         {"txtWidth", "Width"},
         {"txtHeight", "Height"},
         {"txtTop", "Top"},
         {"txtLeft", "Left"},
         {"txtPopupURL", "PopUp URL"},
         {"txtHTML", "Generated script"},
         {"txtLaunchfromLink", "Select Launch Method"},
         {"txtLaunchcode", "Launch code"},
         {"UpDownWidth", "Adjust Width"},
         {"UpDownLeft", "Adjust Left"},
         {"WebBrowser1", "News"},
         {"Frame2", "Size"},
         // Captions keep naming their own controls.
         {"chkPopupsize", "Popupsize"},
         {"cmdBuildcode", "Generate"},
         {"lblFunctionname", "Function Name"},
     }},
    {"Davuvirav",
     windows::closers::DavuviravDesign,
     {
         {"txtHTML1", "Snippet"},
         {"Frame1", "Kind of closer"},
         {"Frame2", "Instructions"},
         {"chkCloseTimer", "Close Window Timer"},
         {"cmdCopyCode1", "Grab Text"},
     }},
};

// The label becomes the end of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowNamesTest, ::testing::ValuesIn(kWindows),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

// The name lives on its control's row, so it names that control and no other: the rows before
// and after it keep what Qt gives them.
TEST(AccessibleNameRowTest, ARowsNameGoesToItsOwnControlOnly) {
  FormDesign design{.name = "Named", .caption = "Named", .clientWidth = 3000, .clientHeight = 2000};
  design.controls = {
      {"txtOne", Kind::TextBox, "", {120, 120, 1335, 285}, "one"},
      {"txtTwo", Kind::TextBox, "", {120, 600, 1335, 285}, "two"},
      {"txtThree", Kind::TextBox, "", {120, 1080, 1335, 285}, "three"},
  };
  // Index 1 is txtTwo, the middle row, which leaves a neighbour on each side to catch a name that
  // lands one row off.
  design.controls[1].accessibleName = "Two";
  QtFormFactory factory;
  std::unique_ptr<Form> form = factory.CreateForm(design);
  form->Load();
  QAccessible::setActive(true);
  QWidget* window = static_cast<QtForm&>(*form).window();
  EXPECT_EQ(accessibleName(window->findChild<QWidget*>(QStringLiteral("txtTwo"))), "Two");
  for (const char* other : {"txtOne", "txtThree"}) {
    SCOPED_TRACE(other);
    QWidget* widget = window->findChild<QWidget*>(QString::fromUtf8(other));
    ASSERT_NE(widget, nullptr);
    EXPECT_NE(accessibleName(widget), "Two");
  }
}

}  // namespace
}  // namespace brisklet::platform::qt
