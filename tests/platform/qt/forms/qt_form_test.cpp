#include "platform/qt/forms/qt_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/qt/desktop/qt_popup_menu_service.h"
#include "platform/qt/desktop/qt_screen.h"
#include "sample_form.h"
#include "support/fake_popup_menu.h"

namespace brisklet::platform::qt {
namespace {

using FormTest = SampleFormTest;

std::vector<std::string> namesOf(const std::vector<Control*>& controls) {
  std::vector<std::string> names;
  for (const Control* c : controls) {
    names.push_back(c->Name());
  }
  return names;
}

TEST_F(FormTest, ControlsInTableOrderFrameContentsIncludedThenMenus) {
  const std::vector<std::string> expected = {
      "Frame1",   "chkInFrame",  "txtInFrame", "chkOver",   "lblName",
      "txtMulti", "UpDown",      "optFront",   "optBack",   "cmdGo",
      "txtOff",   "WebBrowser1", "mnuLaunch",  "mnuOnLoad", "mnuStandardLink"};
  EXPECT_EQ(namesOf(form->Controls()), expected);
  EXPECT_TRUE(form->Controls().back()->IsMenuItem());
  EXPECT_TRUE(IsForm(form.get()));
  EXPECT_FALSE(IsForm(&form->control("cmdGo")));
}

TEST_F(FormTest, ControlOverAFrameIsAWindowChildDrawnAboveIt) {
  QWidget* over = widget("chkOver");
  EXPECT_EQ(over->parentWidget(), window());
  const QPoint middle = over->geometry().center();
  EXPECT_EQ(window()->childAt(middle), over);
}

TEST_F(FormTest, UnloadRunsUnloadAndTheNextShowRebuildsFromTheTable) {
  int loads = 0;
  int unloads = 0;
  form->onLoad = [&] { ++loads; };
  form->onUnload = [&](int&) { ++unloads; };
  form->textBox("txtInFrame").setText("changed");
  form->checkBox("chkOver").setValue(1);
  QPointer<QWidget> oldWindow = window();
  form->Unload();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(form->IsLoaded());
  EXPECT_FALSE(oldWindow->isVisible());
  deliverDeferredDeletes();
  EXPECT_TRUE(oldWindow.isNull());
  EXPECT_THROW(form->Controls(), PlatformError);
  form->Show();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(form->IsVisible());
  EXPECT_EQ(form->textBox("txtInFrame").Text(), "tovaPopup");
  EXPECT_EQ(form->checkBox("chkOver").Value(), 0);
}

TEST_F(FormTest, ClosingByTheFrameUnloadsUnlessCancelled) {
  int unloads = 0;
  int cancel = 1;
  form->onUnload = [&](int& c) {
    ++unloads;
    c = cancel;
  };
  window()->close();
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(form->IsVisible());
  cancel = 0;
  window()->close();
  EXPECT_EQ(unloads, 2);
  EXPECT_FALSE(form->IsLoaded());
}

TEST_F(FormTest, AButtonMayUnloadItsOwnForm) {
  int unloads = 0;
  form->onUnload = [&](int&) { ++unloads; };
  form->commandButton("cmdGo").onClick = [&] { form->Unload(); };
  QTest::mouseClick(widget("cmdGo"), Qt::LeftButton);
  deliverDeferredDeletes();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(form->IsLoaded());
}

TEST_F(FormTest, ResizeRunsOnEveryChangeOfSize) {
  auto fresh = factory.CreateForm(sampleFormDesign());
  int resizes = 0;
  fresh->onResize = [&] { ++resizes; };
  fresh->Show();
  // The first one once the window is on the screen, its frame known.
  EXPECT_EQ(resizes, 0);
  QApplication::processEvents();
  EXPECT_EQ(resizes, 1);
  fresh->setWidth(7500);
  EXPECT_EQ(resizes, 2);
}

TEST_F(FormTest, TheFirstResizeSeesTheFramedOuterSize) {
  auto fresh = factory.CreateForm(sampleFormDesign());
  std::vector<double> heights;
  fresh->onResize = [&] { heights.push_back(fresh->Height()); };
  fresh->Show();
  QApplication::processEvents();
  QWidget* window = static_cast<QtForm&>(*fresh).window();
  const double twipsPerPixel = QtScreen().TwipsPerPixelY();
  ASSERT_GT(window->frameGeometry().height(), window->height());  // the platform draws a frame
  EXPECT_EQ(heights, std::vector<double>{window->frameGeometry().height() * twipsPerPixel});
}

TEST_F(FormTest, AWindowLargerThanTheScreenIsPutInsideItsAvailableArea) {
  FormDesign design = sampleFormDesign();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const double twipsPerPixel = QtScreen().TwipsPerPixelX();
  design.clientWidth = (area.width() + 200) * twipsPerPixel;
  design.clientHeight = (area.height() + 100) * twipsPerPixel;
  design.centred = true;
  auto big = factory.CreateForm(design);
  int resizes = 0;
  big->onResize = [&] { ++resizes; };
  big->Show();
  QApplication::processEvents();
  QWidget* window = static_cast<QtForm&>(*big).window();
  EXPECT_TRUE(area.contains(window->frameGeometry()))
      << window->frameGeometry().x() << "," << window->frameGeometry().y();
  EXPECT_EQ(window->frameGeometry().size(), area.size());
  EXPECT_EQ(resizes, 2);  // the designed size recorded, then the fitted one
  // The user's drag stops at the designed size, as far as it fits the area.
  const QSize frame = window->frameGeometry().size() - window->size();
  EXPECT_EQ(window->windowHandle()->minimumSize(), area.size() - frame);
  EXPECT_EQ(window->minimumSize(), QSize(0, 0));  // the program's own sizes are taken as they are
}

TEST_F(FormTest, OuterSizeInTwipsRoundTrips) {
  const double twipsPerPixel = QtScreen().TwipsPerPixelX();
  form->setWidth(7500);
  form->setHeight(6000);
  EXPECT_DOUBLE_EQ(form->Width(), std::lround(7500 / twipsPerPixel) * twipsPerPixel);
  EXPECT_DOUBLE_EQ(form->Height(), std::lround(6000 / twipsPerPixel) * twipsPerPixel);
  EXPECT_THROW(form->setWidth(-1), PlatformError);
}

TEST_F(FormTest, MenuItemsKeepTheirCheckMarksAndCaptions) {
  EXPECT_FALSE(form->menuItem("mnuLaunch").Visible());
  EXPECT_TRUE(form->menuItem("mnuStandardLink").Checked());
  EXPECT_FALSE(form->menuItem("mnuOnLoad").Checked());
  form->menuItem("mnuOnLoad").setChecked(true);
  EXPECT_TRUE(form->menuItem("mnuOnLoad").Checked());
  EXPECT_EQ(form->menuItem("mnuOnLoad").Caption(), "On Load");
}

QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QAction* actionNamed(QMenu& menu, const char* name) {
  for (QAction* action : menu.actions()) {
    if (action->objectName() == QLatin1String(name)) {
      return action;
    }
  }
  return nullptr;
}

TEST_F(FormTest, PopupMenuStaysOpenAndTheChosenItemRunsFromTheEventLoop) {
  std::vector<std::string> clicked;
  form->menuItem("mnuOnLoad").onClick = [&] { clicked.push_back("mnuOnLoad"); };
  form->menuItem("mnuStandardLink").onClick = [&] { clicked.push_back("mnuStandardLink"); };
  QtPopupMenuService().PopupMenu(*form, "mnuLaunch");
  QMenu* menu = openPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(actionNamed(*menu, "mnuStandardLink")->isChecked());
  EXPECT_TRUE(clicked.empty());
  actionNamed(*menu, "mnuStandardLink")->trigger();
  menu->close();
  EXPECT_EQ(clicked, std::vector<std::string>{"mnuStandardLink"});
  EXPECT_TRUE(form->menuItem("mnuStandardLink").Checked());  // choosing leaves the mark alone
}

TEST_F(FormTest, DismissedPopupMenuRunsNothing) {
  int clicks = 0;
  form->menuItem("mnuOnLoad").onClick = [&] { ++clicks; };
  QtPopupMenuService().PopupMenu(*form, "mnuLaunch");
  ASSERT_NE(openPopup(), nullptr);
  openPopup()->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 0);
}

TEST_F(FormTest, UnloadingTheFormClosesItsOpenPopupMenu) {
  int clicks = 0;
  form->menuItem("mnuOnLoad").onClick = [&] { ++clicks; };
  QtPopupMenuService().PopupMenu(*form, "mnuLaunch");
  QPointer<QMenu> menu = openPopup();
  ASSERT_FALSE(menu.isNull());
  window()->close();
  EXPECT_FALSE(form->IsLoaded());
  EXPECT_TRUE(menu.isNull() || !menu->isVisible());
  deliverDeferredDeletes();
  EXPECT_TRUE(menu.isNull());
  EXPECT_EQ(clicks, 0);
}

TEST_F(FormTest, FakePopupMenuRunsTheScriptedPick) {
  fakes::FakePopupMenu popup;
  popup.picks = {"mnuOnLoad", ""};
  int clicks = 0;
  form->menuItem("mnuOnLoad").onClick = [&] { ++clicks; };
  popup.PopupMenu(*form, "mnuLaunch");
  popup.PopupMenu(*form, "mnuLaunch");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(popup.menusShown, (std::vector<std::string>{"mnuLaunch", "mnuLaunch"}));
}

}  // namespace
}  // namespace brisklet::platform::qt
