/*
 * Supplies the sample window for form tests: a design held as plain data, which the fixture's
 * constructor turns into a form through the Qt factory and shows, so each test body starts with a
 * visible window.
 */
#include "sample_form.h"

#include <QCoreApplication>

#include "platform/qt/forms/qt_form.h"

namespace brisklet::platform::qt {

FormDesign sampleFormDesign() {
  const FontDesign arial9Bold{"Arial", 9, true};
  FormDesign design{
      .name = "Sample", .caption = "Sample window", .clientWidth = 6000, .clientHeight = 4500};
  // An empty parent puts a control on the window itself. chkOver does this although its rectangle,
  // 240 to 1740 across and 1200 to 1455 down, lies within Frame1's.
  design.controls = {
      {"Frame1", Kind::Frame, "", {120, 120, 3000, 1500}},
      {"chkInFrame", Kind::CheckBox, "Frame1", {120, 240, 1500, 255}, "In frame", arial9Bold},
      {"txtInFrame", Kind::TextBox, "Frame1", {120, 600, 1335, 285}, "tovaPopup"},
      {"chkOver", Kind::CheckBox, "", {240, 1200, 1500, 255}, "Over the frame", arial9Bold},
      {"lblName", Kind::Label, "", {3240, 120, 1500, 255}, "Name <BODY>", arial9Bold},
      {.name = "txtMulti",
       .kind = Kind::TextBox,
       .rect = {120, 1800, 4000, 1200},
       .font = {"Courier New", 9.75},
       .multiLine = true},
      {.name = "UpDown",
       .kind = Kind::ScrollBar,
       .rect = {3240, 600, 375, 255},
       .value = 300,
       .min = 0,
       .max = 4300},
      {.name = "optFront",
       .kind = Kind::OptionButton,
       .rect = {3240, 960, 975, 255},
       .text = "In Front",
       .value = 1},
      {"optBack", Kind::OptionButton, "", {4320, 960, 975, 255}, "In Back"},
      {"cmdGo", Kind::CommandButton, "", {120, 3120, 1215, 375}, "Generate"},
      {.name = "txtOff",
       .kind = Kind::TextBox,
       .rect = {1440, 3120, 1215, 285},
       .text = "300",
       .enabled = false,
       .backColor = 0x80000004u,
       .borderless = true},
      {"WebBrowser1", Kind::WebBrowser, "", {3240, 3120, 2500, 1200}},
  };
  // Both entries name mnuLaunch as their parent; its false keeps the menu hidden.
  design.menus = {
      {"mnuLaunch", "Launch Mode", "", false},
      {"mnuOnLoad", "On Load", "mnuLaunch"},
      {"mnuStandardLink", "Standard Link", "mnuLaunch", true, true},
  };
  return design;
}

// The header declares factory before form, so it exists when this initializer uses it.
SampleFormTest::SampleFormTest() : form(factory.CreateForm(sampleFormDesign())) { form->Show(); }

QWidget* SampleFormTest::window() const { return static_cast<QtForm&>(*form).window(); }

void SampleFormTest::deliverDeferredDeletes() {
  // processEvents() alone may leave deleteLater() objects waiting, so their deletion is requested
  // explicitly first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace brisklet::platform::qt
