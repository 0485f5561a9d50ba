/*
 * Drives Hints against fakes that record each tooltip call, so the exact calls and their order can
 * be compared without a real window. Switching the hints on creates a tip for each control with a
 * positive handle and writes the tip's handle into the control's Tag; switching off reads the Tag
 * back and destroys that number. The Tag is thus the only link between the two passes that these
 * tests look at. The fake hands out handles from 0x5000 in steps of 4, which makes the expected
 * numbers predictable.
 */
#include "windows/hints/hints.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_error.h"
#include "support/fake_app_services.h"
#include "support/fake_control.h"
#include "support/fake_form.h"
#include "support/fake_menu_item.h"
#include "support/fake_tooltip_windows.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::windows::hints {
namespace {

using fakes::FakeTooltipWindows;
using platform::PixelRect;
using platform::ToolInfo;
using Message = FakeTooltipWindows::Message;

// A window shaped like the generator window: a frame holding a label and a text box, a check
// box, a scroll bar, and a menu item at the end. Only what every control has matters here, so
// the text box and the scroll bar are plain controls with a window handle.
class HintsTest : public ::testing::Test {
 protected:
  using Plain = fakes::FakeControl;
  // Expected again as the parent window in the recorded Create call.
  static constexpr std::int32_t kWindowHandle = 0x100;

  HintsTest() {
    form.setHandle(kWindowHandle);
    // Gives the text box, handle 0x108, a client area of its own, so a test can see that the tool
    // record carries the control's rectangle.
    tooltips.clientRects[0x108] = PixelRect{0, 0, 89, 19};
  }

  // A control of the window with this handle (none: reading it fails) and Tag.
  Plain& add(std::string name, std::optional<std::int32_t> handle, std::string tag = "") {
    return withHandle(form.addControl(std::move(name), {}), handle, std::move(tag));
  }
  // A template, so the caller gets back the type it passed in: hintsBox stays a check box and
  // keeps setValue.
  template <class Control>
  static Control& withHandle(Control& control, std::optional<std::int32_t> handle,
                             std::string tag = "") {
    control.setHandle(handle);
    control.setTag(tag);
    return control;
  }
  static fakes::FakeMenuItem& tagged(fakes::FakeMenuItem& item, std::string tag) {
    item.setTag(tag);
    return item;
  }

  fakes::FakeForm form{windows::generator::PopupGeneratorDesign(), 0, 0};
  // The order of these members is the order in which the controls join the form, and the tests
  // rely on it. The tips come out as 0x5000 for the frame, 0x5004 for the text box, 0x5008 for the
  // check box and 0x500C for the scroll bar. Adding a control with a handle in between shifts the
  // later numbers and the counts of four.
  Plain& frame = add("Frame1", 0x104, "design tag");
  Plain& label = add("lblFunctionname", std::nullopt, "label tag");
  Plain& functionName = add("txtFunctionname", 0x108);
  fakes::FakeCheckBox& hintsBox = withHandle(form.addCheckBox("chkHints", "Hints"), 0x10C);
  Plain& upDown = add("UpDownWidth", 0x110);
  fakes::FakeMenuItem& menu = tagged(form.addMenuItem("mnuLaunch", "Menu"), "menu tag");
  FakeTooltipWindows tooltips;
  fakes::FakeAppServices app;
  // Declared last because it is built from the form, the tooltips and the app above.
  Hints subject{form, tooltips, app};
};

const char kFunctionNameHint[] =
    "Usually the default function \r\nname, if however more than one instance \r\nof the "
    "function is needed, change the name \r\nto prevent conflicts.";

// The record expected for a control; only handle, rectangle and text vary between controls. The
// size of 44 is that of eleven four-byte fields, the rectangle counting as four of them.
ToolInfo RecordFor(std::int32_t hwnd, PixelRect rect, std::string text) {
  return ToolInfo{.cbSize = 44,
                  .uFlags = 0x12,
                  .hwnd = hwnd,
                  .uId = 0,
                  .rect = rect,
                  .hinst = 0,
                  .lpszText = std::move(text),
                  .lParam = 0};
}

// Compares the whole call log, so an extra, missing or reordered call fails as well as a wrong
// value. The client rectangle is that of the control and is read before the first message, since
// the record in that message contains it. Colours hold red in the lowest byte: 215, 211, 187 is
// D7, D3, BB and reads 0x00BBD3D7.
TEST_F(HintsTest, CreateHintTipMakesTheWindowThenSendsTheSixMessagesInOrder) {
  const std::int32_t tip = subject.CreateHintTip(functionName);

  // Stops here on a wrong handle, as it is part of nearly every expected call below.
  ASSERT_EQ(tip, 0x5000);
  const ToolInfo record = RecordFor(0x108, PixelRect{0, 0, 89, 19}, kFunctionNameHint);
  const std::vector<FakeTooltipWindows::Call> expected = {
      FakeTooltipWindows::Create{0x8, "tooltips_class32", std::nullopt, 0x80000042, INT32_MIN,
                                 INT32_MIN, INT32_MIN, INT32_MIN, kWindowHandle, 0,
                                 app.instanceHandle, 0, tip},
      FakeTooltipWindows::SetPos{tip, -1, 0, 0, 0, 0, 0x13},
      FakeTooltipWindows::ClientRect{0x108},
      Message{tip, 0x0404, 0, record},
      Message{tip, 0x0418, 0, 800},
      Message{tip, 0x040C, 0, record},
      Message{tip, 0x0413, 0x00BBD3D7, 0},  // RGB(215, 211, 187)
      Message{tip, 0x0414, 0x00960000, 0},  // RGB(0, 0, 150)
      Message{tip, 0x040C, 0, record},
  };
  EXPECT_EQ(tooltips.calls, expected);
}

// The hints follow the window they are made for: a window whose design gives a box another hint
// shows that one.
TEST(HintsOfADesignTest, TheToolTextIsTheHintOnTheRowOfTheWindowsOwnDesign) {
  platform::FormDesign design{.name = "OtherWindow", .caption = "Other window"};
  design.controls = {platform::TextBoxRow("txtFunctionname", "", {120, 480, 1335, 285}, ""),
                     platform::TextBoxRow("txtPopupname", "", {120, 1200, 1335, 285}, "")};
  // Only the first row gets a hint. The second box keeps a name that has a hint in the generator's
  // design, so an empty text proves that nothing falls back to that design.
  design.controls[0].hint = "The other window's own hint.";
  fakes::FakeForm form{design, 0, 0};
  fakes::FakeControl& named = form.addControl("txtFunctionname", {});
  fakes::FakeControl& unhinted = form.addControl("txtPopupname", {});
  named.setHandle(0x200);
  unhinted.setHandle(0x204);
  FakeTooltipWindows tooltips;
  fakes::FakeAppServices app;
  Hints hints{form, tooltips, app};
  for (const auto& [control, text] :
       {std::pair{&named, "The other window's own hint."}, std::pair{&unhinted, ""}}) {
    SCOPED_TRACE(control->Name());
    const auto messages = tooltips.MessagesTo(hints.CreateHintTip(*control));
    ASSERT_EQ(messages.size(), 6u);
    // Messages 0, 2 and 5 carry the tool record. The others carry a plain number, on which
    // std::get<ToolInfo> would throw.
    for (std::size_t i : {0u, 2u, 5u}) {
      EXPECT_EQ(std::get<ToolInfo>(messages[i].lParam).lpszText, text);
    }
  }
}

TEST_F(HintsTest, TheToolTextIsTheExactRowOfTheControlsName) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"txtFunctionname", kFunctionNameHint},
      {"cmdVisitSite", "Click to see more cool tricks for webmasters at brisklet.example."},
      {"chkHints", "Check to enable mouse over hints \r\nand helper messages."},
      {"TXTFUNCTIONNAME", ""},
      {"chkhints", ""},
      {"Frame1", ""},
      {"UpDownWidth", ""},
  };
  for (const Case& c : cases) {
    // A fresh control that is not on the form: CreateHintTip needs only its name and handle.
    Plain control(c.name, {});
    control.setHandle(0x200);
    const std::int32_t tip = subject.CreateHintTip(control);
    // The subject makes a new tip for each case, so the log is filtered by handle to leave out the
    // messages of earlier cases.
    const auto messages = tooltips.MessagesTo(tip);
    ASSERT_EQ(messages.size(), 6u) << c.name;
    for (std::size_t i : {0u, 2u, 5u}) {
      EXPECT_EQ(std::get<ToolInfo>(messages[i].lParam).lpszText, c.text) << c.name;
    }
  }
}

TEST_F(HintsTest, HasWindowHandleOnlyForAReadablePositiveHandle) {
  struct Case {
    std::optional<std::int32_t> hwnd;  // none: reading hWnd fails
    bool expected;
  };
  // 1 and INT32_MAX are the ends of the accepted range. A handle that cannot be read counts as no
  // window, and the failure does not reach the caller.
  const Case cases[] = {
      {0x108, true}, {1, true}, {INT32_MAX, true}, {0, false}, {-1, false}, {std::nullopt, false},
  };
  for (const Case& c : cases) {
    Plain control("txtWidth", {});
    control.setHandle(c.hwnd);
    // -999 only marks the unreadable case in the failure message.
    EXPECT_EQ(subject.HasWindowHandle(control), c.expected) << c.hwnd.value_or(-999);
  }
}

TEST_F(HintsTest, ControlsWithoutAPositiveHandleAreSkippedBothWays) {
  Plain& noWindow = add("txtWidth", 0, "kept");
  subject.SetHints(true);
  subject.SetHints(false);
  EXPECT_EQ(noWindow.Tag(), "kept");
  // Four, for the controls of the fixture. Had the control with handle 0 been included, its Tag
  // "kept" would have led to a fifth call.
  EXPECT_EQ(tooltips.Destroys().size(), 4u);
}

// The numbers rise by 4 from control to control. The label between frame and text box uses up
// none, so the text box gets 20484.
TEST_F(HintsTest, SwitchingOnStoresEachTipHandleInTagAsDecimalDigits) {
  subject.SetHints(true);

  EXPECT_EQ(frame.Tag(), "20480");  // 0x5000
  EXPECT_EQ(functionName.Tag(), "20484");
  EXPECT_EQ(hintsBox.Tag(), "20488");
  EXPECT_EQ(upDown.Tag(), "20492");
  for (std::int32_t tip : {0x5000, 0x5004, 0x5008, 0x500C}) {
    EXPECT_TRUE(tooltips.IsLive(tip));
  }
}

TEST_F(HintsTest, LabelsAndMenuItemsGetNoTipAndKeepTheirTag) {
  subject.SetHints(true);
  subject.SetHints(false);

  EXPECT_EQ(label.Tag(), "label tag");
  EXPECT_EQ(menu.Tag(), "menu tag");
  EXPECT_FALSE(subject.HasWindowHandle(label));
  EXPECT_FALSE(subject.HasWindowHandle(menu));
  // The log holds calls of several kinds in one variant, so creations are counted by the
  // alternative held.
  const auto creates = std::count_if(tooltips.calls.begin(), tooltips.calls.end(), [](auto& c) {
    return std::holds_alternative<FakeTooltipWindows::Create>(c);
  });
  EXPECT_EQ(creates, 4);  // frame, text box, check box, scroll bar
  EXPECT_EQ(tooltips.Destroys().size(), 4u);
}

// A control without a hint is not skipped: having a window is what decides, and the tip is made
// with an empty text.
TEST_F(HintsTest, FrameAndScrollBarGetATipWithTheEmptyText) {
  subject.SetHints(true);

  for (const auto& [control, tip] : {std::pair{&frame, 0x5000}, std::pair{&upDown, 0x500C}}) {
    const auto messages = tooltips.MessagesTo(tip);
    ASSERT_EQ(messages.size(), 6u) << control->Name();
    const auto& record = std::get<ToolInfo>(messages[0].lParam);
    EXPECT_EQ(record.hwnd, control->hWnd());
    EXPECT_EQ(record.lpszText, "");
  }
}

TEST_F(HintsTest, SwitchingOffTwiceDestroysEachStoredNumberTwiceTheSecondToNoEffect) {
  subject.SetHints(true);
  subject.SetHints(false);
  subject.SetHints(false);

  using Destroy = FakeTooltipWindows::Destroy;
  // The flag tells whether the window still existed. As the Tag keeps its number, the second pass
  // sends the same four handles again, and each call now finds nothing.
  const std::vector<Destroy> expected = {
      {0x5000, true},  {0x5004, true},  {0x5008, true},  {0x500C, true},
      {0x5000, false}, {0x5004, false}, {0x5008, false}, {0x500C, false},
  };
  EXPECT_EQ(tooltips.Destroys(), expected);
  EXPECT_EQ(functionName.Tag(), "20484");  // switching off does not clear it
}

TEST_F(HintsTest, TagGivesTheNumberItStartsWithRoundedToAnInteger) {
  struct Case {
    const char* tag;
    std::int32_t handle;
  };
  // Leading blanks are skipped and reading stops at the first character that is not part of the
  // number. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text without a number
  // gives 0, and so does a value too large for 32 bits. A negative number is passed on as it is.
  const Case cases[] = {
      {"design tag", 0}, {"", 0},    {"  20484", 20484}, {"20484abc", 20484},
      {"2.5", 2},        {"3.5", 4}, {"-7", -7},         {"99999999999", 0},
  };
  for (const Case& c : cases) {
    // Empties the log so that the four calls counted below come from this case alone.
    tooltips.calls.clear();
    functionName.setTag(std::string(c.tag));
    subject.SetHints(false);
    const auto destroys = tooltips.Destroys();
    ASSERT_EQ(destroys.size(), 4u);
    // Index 1 is the text box, the second control with a handle; the other three are destroyed by
    // their own Tags.
    EXPECT_EQ(destroys[1].window, c.handle) << '"' << c.tag << '"';
  }
}

// A failed creation does not break off the sequence: the six messages for each of the four
// controls still go out, to window 0, and "0" is stored like any other handle. Switching off then
// tries to destroy 0, which reports false.
TEST_F(HintsTest, AFailedCreateStoresZeroAndSwitchingOffDestroysZero) {
  tooltips.failCreate = true;
  subject.SetHints(true);
  EXPECT_EQ(functionName.Tag(), "0");
  EXPECT_EQ(tooltips.MessagesTo(0).size(), 4u * 6u);

  subject.SetHints(false);
  for (const auto& destroy : tooltips.Destroys()) {
    EXPECT_EQ(destroy, (FakeTooltipWindows::Destroy{0, false}));
  }
}

// The click handler reads the box's value at the time of the call, so the value is set first: 1
// switches on and 0 switches off. 0x5004 is the text box's tip and stands for all four.
TEST_F(HintsTest, TheHintsBoxSwitchesByItsValue) {
  hintsBox.setValue(1);
  subject.chkHints_Click();
  EXPECT_EQ(tooltips.Destroys().size(), 0u);
  EXPECT_TRUE(tooltips.IsLive(0x5004));

  hintsBox.setValue(0);
  subject.chkHints_Click();
  EXPECT_FALSE(tooltips.IsLive(0x5004));
  EXPECT_EQ(tooltips.Destroys().size(), 4u);
}

}  // namespace
}  // namespace brisklet::windows::hints
