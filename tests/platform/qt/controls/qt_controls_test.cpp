#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWebEngineView>
#include <cmath>
#include <functional>

#include "platform/platform_error.h"
#include "platform/qt/base/window_handles.h"
#include "platform/qt/desktop/qt_screen.h"
#include "sample_form.h"

namespace brisklet::platform::qt {
namespace {

int errorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const PlatformError& error) {
    return error.Number();
  }
  return 0;
}

using ControlsTest = SampleFormTest;

struct ValueWrite {
  int start;
  int written;
  bool enabled;
  int clicks;
};

TEST_F(ControlsTest, CheckBoxValueWriteRunsClickNestedOnlyOnAChange) {
  const ValueWrite cases[] = {
      {0, 1, true, 1},  {1, 0, true, 1}, {0, 1, false, 1},
      {1, 0, false, 1}, {0, 0, true, 0}, {1, 1, false, 0},
  };
  CheckBox& box = form->checkBox("chkInFrame");
  for (const ValueWrite& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.written << " enabled " << c.enabled);
    box.onClick = nullptr;
    box.setValue(c.start);
    box.setEnabled(c.enabled);
    int clicks = 0;
    int valueSeenByClick = -1;
    box.onClick = [&] {
      ++clicks;
      valueSeenByClick = box.Value();
    };
    box.setValue(c.written);
    EXPECT_EQ(clicks, c.clicks);  // already run when the write returns
    EXPECT_EQ(box.Value(), c.written);
    if (c.clicks > 0) {
      EXPECT_EQ(valueSeenByClick, c.written);
    }
  }
}

TEST_F(ControlsTest, UserClickOnCheckBoxRunsClickOnce) {
  CheckBox& box = form->checkBox("chkOver");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  QTest::mouseClick(widget("chkOver"), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.Value(), 1);
}

TEST_F(ControlsTest, SelectingAnOptionButtonClearsItsNeighbourAndClicksOnce) {
  int clicks = 0;
  form->optionButton("optBack").onClick = [&] { ++clicks; };
  form->optionButton("optBack").setValue(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(form->optionButton("optFront").Value());
  form->optionButton("optBack").setValue(true);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ScrollBarChangeOnlyOnARealChangeByCodeOrUser) {
  ScrollBar& bar = form->scrollBar("UpDown");
  int changes = 0;
  bar.onChange = [&] { ++changes; };
  bar.setValue(300);
  EXPECT_EQ(changes, 0);
  bar.setValue(301);
  EXPECT_EQ(changes, 1);
  widget<QScrollBar>("UpDown")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bar.Value(), 302);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 4300);
}

TEST_F(ControlsTest, RefusedValueLeavesTheControlAsItWasAndRunsNothing) {
  CheckBox& box = form->checkBox("chkInFrame");
  ScrollBar& bar = form->scrollBar("UpDown");
  TextBox& text = form->textBox("txtInFrame");
  int events = 0;
  box.onClick = [&] { ++events; };
  bar.onChange = [&] { ++events; };
  struct Refusal {
    const char* what;
    std::function<void()> write;
  };
  const Refusal refusals[] = {
      {"check box 2", [&] { box.setValue(2); }},
      {"check box -1", [&] { box.setValue(-1); }},
      {"scroll bar below its range", [&] { bar.setValue(-1); }},
      {"scroll bar above its range", [&] { bar.setValue(4301); }},
      {"negative width", [&] { text.setWidth(-15); }},
      {"negative height", [&] { text.setHeight(-1000); }},
      {"width past any screen", [&] { text.setWidth(1e12); }},
      {"left not a number", [&] { text.setLeft(std::nan("")); }},
      {"colour of no kind", [&] { text.setBackColor(0x01000000); }},
      {"system colour past the last", [&] { text.setBackColor(0x80000019); }},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(errorNumberOf(r.write), kErrInvalidProperty);
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(bar.Value(), 300);
    EXPECT_EQ(text.Width(), 1335);
    EXPECT_EQ(text.Height(), 285);
    EXPECT_EQ(text.Left(), 120);
    EXPECT_EQ(text.BackColor(), 0x80000005u);
  }
  EXPECT_EQ(events, 0);
}

TEST_F(ControlsTest, GeometryRoundsTwipsToWholePixelsAtTheScreensDpi) {
  const double twipsPerPixel = QtScreen().TwipsPerPixelX();
  const double written[] = {120, 130, 7, 8, 1447.5, 0, 4300.4};
  TextBox& text = form->textBox("txtInFrame");
  for (double twips : written) {
    SCOPED_TRACE(twips);
    const long pixels = std::lround(twips / twipsPerPixel);
    text.setLeft(twips);
    text.setWidth(twips);
    EXPECT_EQ(widget("txtInFrame")->x(), pixels);
    EXPECT_EQ(widget("txtInFrame")->width(), pixels);
    EXPECT_DOUBLE_EQ(text.Left(), pixels * twipsPerPixel);
    EXPECT_DOUBLE_EQ(text.Width(), pixels * twipsPerPixel);
  }
}

TEST_F(ControlsTest, TableGeometryIsInTwipsRelativeToTheContainer) {
  const double twipsPerPixel = QtScreen().TwipsPerPixelX();
  EXPECT_EQ(widget("txtInFrame")->parentWidget(), widget("Frame1"));
  EXPECT_EQ(widget("txtInFrame")->pos(),
            QPoint(std::lround(120 / twipsPerPixel), std::lround(600 / twipsPerPixel)));
  EXPECT_EQ(form->control("txtInFrame").Top(), 600);
  EXPECT_EQ(window()->size(),
            QSize(std::lround(6000 / twipsPerPixel), std::lround(4500 / twipsPerPixel)));
}

TEST_F(ControlsTest, HandlesOnlyForControlsWithAWindowOfTheirOwn) {
  for (const char* name :
       {"Frame1", "chkInFrame", "txtInFrame", "txtMulti", "UpDown", "optFront", "cmdGo"}) {
    SCOPED_TRACE(name);
    const std::int32_t handle = form->control(name).hWnd();
    EXPECT_GT(handle, 0);
    EXPECT_EQ(widgetFor(handle), widget(name));
  }
  for (const char* name : {"lblName", "WebBrowser1", "mnuLaunch", "mnuOnLoad"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(errorNumberOf([&] { form->control(name).hWnd(); }), kErrPropertyNotFound);
  }
  EXPECT_GT(form->hWnd(), 0);
  EXPECT_NE(form->hWnd(), form->control("Frame1").hWnd());
}

TEST_F(ControlsTest, MenuItemsHaveNoGeometry) {
  Control& item = form->control("mnuOnLoad");
  const std::function<void()> calls[] = {
      [&] { item.Left(); },
      [&] { item.setTop(0); },
      [&] { item.Width(); },
      [&] { item.setHeight(1); },
  };
  for (const auto& call : calls) {
    EXPECT_EQ(errorNumberOf(call), kErrPropertyNotFound);
  }
  item.setTag(12);
  EXPECT_EQ(item.Tag(), "12");
}

TEST_F(ControlsTest, SetFocusFailsOnADisabledBox) {
  EXPECT_EQ(errorNumberOf([&] { form->textBox("txtOff").SetFocus(); }), kErrInvalidProcedureCall);
  form->textBox("txtOff").setEnabled(true);
  EXPECT_EQ(errorNumberOf([&] { form->textBox("txtOff").SetFocus(); }), 0);
}

TEST_F(ControlsTest, BackColorKeepsTheNumberAndDrawsTheThemesColour) {
  struct Case {
    std::uint32_t color;
    QColor drawn;
  };
  const QPalette theme = QApplication::palette();
  const Case cases[] = {
      {0x80000004, theme.color(QPalette::Window)},
      {0x8000000E, theme.color(QPalette::HighlightedText)},
      {0x8000000F, theme.color(QPalette::Button)},
      {0x000000FF, QColor(255, 0, 0)},
      {0x00FF8000, QColor(0, 128, 255)},
  };
  TextBox& text = form->textBox("txtOff");
  EXPECT_EQ(text.BackColor(), 0x80000004u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    text.setBackColor(c.color);
    EXPECT_EQ(text.BackColor(), c.color);
    EXPECT_EQ(widget("txtOff")->palette().color(QPalette::Disabled, QPalette::Base), c.drawn);
  }
}

TEST_F(ControlsTest, LabelShowsItsCaptionAsPlainTextAndChangesFontAtRunTime) {
  Label& label = form->label("lblName");
  EXPECT_EQ(label.Caption(), "Name <BODY>");
  EXPECT_EQ(widget<QLabel>("lblName")->textFormat(), Qt::PlainText);
  EXPECT_EQ(label.FontName(), "Arial");
  EXPECT_DOUBLE_EQ(label.FontSize(), 9);
  label.setFontName("Courier New");
  label.setFontSize(12);
  label.setCaption("Instructions :");
  EXPECT_EQ(label.FontName(), "Courier New");
  EXPECT_DOUBLE_EQ(label.FontSize(), 12);
  EXPECT_TRUE(widget("lblName")->font().bold());
  EXPECT_EQ(widget<QLabel>("lblName")->text(), QStringLiteral("Instructions :"));
  EXPECT_EQ(errorNumberOf([&] { label.setFontSize(0); }), kErrInvalidProperty);
}

TEST_F(ControlsTest, BrowserPaneStartsWithoutTheWebEngine) {
  EXPECT_EQ(widget("WebBrowser1")->findChild<QWebEngineView*>(), nullptr);
  EXPECT_EQ(form->webBrowser("WebBrowser1").LocationURL(), "");
}

}  // namespace
}  // namespace brisklet::platform::qt
