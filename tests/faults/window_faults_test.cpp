#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "expected_instructions.h"
#include "generator/closer_texts.h"
#include "generator_window_fixture.h"
#include "platform/platform_error.h"
#include "support/press.h"
#include "windows/closers/davuvirav.h"

namespace brisklet::windows::generator {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// A megabyte the name checks accept: letters and multi-byte characters, no space, no line
// break, none of the refused characters.
std::string megabyteOf(char lead) {
  const std::string piece = "ab\xC3\xA9\xE4\xB8\xAD";
  std::string text(1, lead);
  while (text.size() < kMegabyte) text += piece;
  return text;
}

// A megabyte of one piece after the lead: the function name takes ASCII letters only, the
// size and position boxes digits only.
std::string megabyteOf(char lead, const std::string& piece) {
  std::string text(1, lead);
  while (text.size() < kMegabyte) text += piece;
  return text;
}

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Lets queued resize and show events reach the windows.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

class WindowFaultsTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }

  QWidget* topLevel(const char* name) { return widget(name); }
};

TEST_F(WindowFaultsTest, MegabyteInEveryBoxGoesIntoBothTextsAndTheClipboardUnchanged) {
  const std::string name = megabyteOf('f', "ab_9");
  const std::string windowName = megabyteOf('w');
  const std::string url = megabyteOf('u');
  // The size and position boxes take numbers only: a megabyte of digits each.
  const std::string width = megabyteOf('3', "0");
  const std::string height = megabyteOf('4', "0");
  const std::string top = megabyteOf('1', "0");
  const std::string left = megabyteOf('2', "0");
  textBox("txtFunctionname").setText(name);
  textBox("txtPopupname").setText(windowName);
  textBox("txtPopupURL").setText(url);
  textBox("txtWidth").setText(width);
  textBox("txtHeight").setText(height);
  textBox("txtTop").setText(top);
  textBox("txtLeft").setText(left);

  pressGenerate();
  const std::string script = textBox("txtHTML").Text();
  EXPECT_TRUE(contains(script, "\r\n var " + name + "Window=null;\r\n"));
  EXPECT_TRUE(contains(script, "{LeftPosition=" + left + ";TopPosition=" + top + ";}"));
  EXPECT_TRUE(contains(script, name + "Window.location='" + url + "';"));
  EXPECT_TRUE(textBox("txtLaunchcode").Text() == "<a href=\"javascript:" + name + "('" + url +
                                                     "','" + windowName + "','" + width + "','" +
                                                     height + "','','front');\">Click Here</a>");

  press("cmdCopycode");
  ASSERT_EQ(clipboard.texts.size(), 1u);
  EXPECT_TRUE(clipboard.texts[0] == script);

  press("cmdReset");
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  EXPECT_TRUE(textBox("txtFunctionname").Text() == name);
  EXPECT_TRUE(textBox("txtPopupURL").Text() == url);
  EXPECT_TRUE(textBox("txtWidth").Text() == width);
  EXPECT_TRUE(form().control("cmdBuildcode").Enabled());
}

TEST_F(WindowFaultsTest, MegabyteTimerAnswerAndTextAreaAreCopiedUnchanged) {
  closers::Davuvirav closersWindow(services());
  closersWindow.Show();
  // Five seconds after a megabyte of blanks, which the number allows around it and the script
  // carries as typed.
  const std::string answer = std::string(kMegabyte, ' ') + "5";
  inputBox.answers.push_back(answer);
  closersWindow.form().checkBox("chkCloseTimer").setValue(1);
  const std::string script = closersWindow.form().textBox("txtHTML1").Text();
  EXPECT_TRUE(script == brisklet::generator::TimerScript(answer));

  support::Press(closersWindow.form(), "cmdCopyCode1");
  ASSERT_EQ(clipboard.texts.size(), 1u);
  EXPECT_TRUE(clipboard.texts[0] == script);

  const std::string typed = megabyteOf('x') + "\r\n" + megabyteOf('y');
  closersWindow.form().textBox("txtHTML1").setText(typed);
  support::Press(closersWindow.form(), "cmdCopyCode1");
  ASSERT_EQ(clipboard.texts.size(), 2u);
  EXPECT_TRUE(clipboard.texts[1] == typed);
}

struct Placement {
  std::string name;
  double left, top, width, height;
  bool operator==(const Placement&) const = default;
};

std::vector<Placement> placements(platform::Form& form) {
  std::vector<Placement> all;
  for (platform::Control* control : form.Controls()) {
    try {
      all.push_back(
          {control->Name(), control->Left(), control->Top(), control->Width(), control->Height()});
    } catch (const platform::PlatformError&) {
      // menu items have no place
    }
  }
  return all;
}

TEST_F(WindowFaultsTest, OnePixelMinimisedMaximisedAndBackPutsEveryControlWhereItWas) {
  settle();
  const std::vector<Placement> before = placements(form());
  ASSERT_FALSE(before.empty());
  const double width = form().Width();
  const double height = form().Height();
  QWidget* main = topLevel("PopupGenerator");
  ASSERT_NE(main, nullptr);

  form().setWidth(15);
  form().setHeight(15);
  settle();
  EXPECT_NE(placements(form()), before) << "the one-pixel size reached the controls";
  main->showMinimized();
  settle();
  main->showNormal();
  settle();
  main->showMaximized();
  settle();
  main->showNormal();
  settle();
  form().setWidth(width);
  form().setHeight(height);
  settle();

  EXPECT_EQ(form().Width(), width);
  EXPECT_EQ(form().Height(), height);
  EXPECT_EQ(placements(form()), before);
  EXPECT_THAT(messageBox.texts, ::testing::IsEmpty()) << "no resize error reached the user";
}

// One order of closing the generator window, the closers window and the demonstration popup.
using CloseOrder = std::vector<std::string>;

class ClosingOrder : public WindowFaultsTest, public ::testing::WithParamInterface<CloseOrder> {
 protected:
  void closeOne(const std::string& which) {
    if (which == "demo") {
      demoBrowser().close();
    } else {
      QWidget* top = topLevel(which.c_str());
      ASSERT_NE(top, nullptr) << which;
      top->close();
    }
    settle();
  }
};

TEST_P(ClosingOrder, EveryWindowClosesAndTheRestKeepWorking) {
  press("cmdCloseCodes");
  pressGenerate();
  settle();
  for (const std::string& which : GetParam()) {
    closeOne(which);
    if (which != "demo") {
      const QWidget* closed = topLevel(which.c_str());
      EXPECT_TRUE(closed == nullptr || !closed->isVisible()) << which;
    }
    // What is still open still answers: Reset and Generate run on the generator window's
    // handlers whether or not the window is shown. Closed by its frame, the window loads again
    // as designed when its controls are next reached, with Reset locked.
    if (control("cmdReset").Enabled()) press("cmdReset");
    pressGenerate();
    EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink()) << "after closing " << which;
  }
  window.reset();
  settle();
}

std::vector<CloseOrder> allOrders() {
  CloseOrder order = {"Davuvirav", "PopupGenerator", "demo"};
  std::sort(order.begin(), order.end());
  std::vector<CloseOrder> orders;
  do {
    orders.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return orders;
}

INSTANTIATE_TEST_SUITE_P(Orders, ClosingOrder, ::testing::ValuesIn(allOrders()),
                         [](const auto& testInfo) {
                           std::string name;
                           for (const std::string& which : testInfo.param) name += which + "_";
                           name.pop_back();
                           return name;
                         });

TEST_F(WindowFaultsTest, CloseWithTheClosersAndDemonstrationWindowsOpenEndsOnceAndCleansUp) {
  press("cmdCloseCodes");
  pressGenerate();
  settle();
  ASSERT_TRUE(demoBrowser().Visible());
  press("cmdClose");
  EXPECT_EQ(app.endCalls, 1);
  window.reset();
  settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(top->isVisible() && top->objectName() == QStringLiteral("Davuvirav"))
        << "the closers window went with the program";
  }
}

}  // namespace
}  // namespace brisklet::windows::generator
