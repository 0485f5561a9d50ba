#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "expected_instructions.h"
#include "generator/builtin_texts.h"
#include "generator_window_fixture.h"
#include "platform/platform_error.h"
#include "resizer/resizer.h"
#include "windows/closers/davuvirav_design.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::windows::generator {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The start colour of the four size and position text boxes, which begin disabled.
constexpr std::uint32_t kMenuColour = 0x80000004;
constexpr std::uint32_t kButtonFace = 0x8000000F;

// The expected font of a control, compared field by field with the font of its Qt widget.
struct Font {
  const char* family;  // the family the window asked for
  // Fractions matter: 9 and 9.75 points both occur in the table and must not be rounded to each
  // other.
  double points;
  bool bold;
  bool underline;
};
constexpr Font kArial9Bold{"Arial", 9, true, false};
constexpr Font kArial975{"Arial", 9.75, false, false};
constexpr Font kArial975Bold{"Arial", 9.75, true, false};

// What the user sees of one control right after start-up.
struct StartState {
  // Also the key by which the test finds both the control and its widget.
  const char* name;
  // In the form's own units and not pixels; the client size test below counts 15 of them to a
  // pixel.
  platform::Rect rect;
  bool enabled;
  // In this and the following optional fields, empty means that the test makes no comparison, not
  // that the control has to be blank.
  std::optional<std::string> text;  // text box text, or caption
  std::optional<int> value;         // check box 0/1, option 0/1, scroll bar value
  // Compared for text boxes only.
  std::optional<std::uint32_t> backColor;
  // Left empty for text boxes and labels in the window's own font, which
  // DefaultFontControlsUseTheWindowFont checks by name.
  std::optional<Font> font;
};

// Every control of the window in designed order.
const std::vector<StartState> kStartStates = {
    {"WebBrowser1", {0, 0, 7455, 1455}, true, {}, {}, {}, {}},
    {"Frame1", {120, 1560, 1575, 1695}, true, {}, {}, {}, {}},
    {"lblFunctionname", {120, 240, 1335, 255}, true, "Function Name", {}, {}, kArial9Bold},
    {"txtFunctionname", {120, 480, 1335, 285}, true, "tovaPopup", {}, {}, {}},
    {"lblPopupname", {120, 960, 1215, 255}, true, "PopUp Name", {}, {}, kArial9Bold},
    {"txtPopupname", {120, 1200, 1335, 285}, true, "tovaWindow", {}, {}, {}},
    {"Frame2", {1800, 1560, 1935, 1695}, true, {}, {}, {}, {}},
    {"chkPopupsize", {120, 120, 1575, 375}, true, "Popupsize", 0, {}, kArial9Bold},
    {"txtWidth", {240, 600, 735, 285}, false, "300", {}, kMenuColour, {}},
    {"UpDownWidth", {720, 600, 375, 255}, false, {}, 300, {}, {}},
    {"lblWidth", {1200, 600, 495, 255}, true, "Width", {}, {}, {}},
    {"txtHeight", {240, 960, 735, 285}, false, "400", {}, kMenuColour, {}},
    {"UpDownHeight", {720, 960, 375, 255}, false, {}, 400, {}, {}},
    {"lblHeight", {1200, 960, 495, 255}, true, "Height", {}, {}, {}},
    {"chkFullscreen", {120, 1320, 1575, 255}, true, "Full Screen", 0, {}, kArial9Bold},
    {"Frame3", {3840, 1560, 1815, 2295}, true, {}, {}, {}, {}},
    {"chkPosition", {120, 120, 1575, 375}, true, "Position", 0, {}, kArial9Bold},
    {"txtTop", {240, 600, 495, 285}, false, "100", {}, kMenuColour, {}},
    {"UpDownTop", {720, 600, 375, 255}, false, {}, 100, {}, {}},
    {"lblTop", {1200, 600, 495, 255}, true, "Top", {}, {}, {}},
    {"txtLeft", {240, 960, 615, 255}, false, "100", {}, kMenuColour, {}},
    {"UpDownLeft", {720, 960, 375, 255}, false, {}, 100, {}, {}},
    {"lblLeft", {1200, 960, 375, 255}, true, "Left", {}, {}, {}},
    {"chkAutocenter", {120, 1440, 1455, 255}, true, "Auto-Center", 0, {}, kArial9Bold},
    {"chkRandom", {3960, 3480, 1335, 255}, true, "Random", 0, {}, kArial9Bold},
    {"Frame4", {120, 3240, 3615, 615}, true, {}, {}, {}, {}},
    {"lblFocus", {240, 240, 735, 255}, true, "Focus :", {}, {}, kArial9Bold},
    {"optFront", {1200, 240, 975, 255}, true, "In Front", 1, {}, kArial975},
    {"optBack", {2400, 240, 975, 255}, true, "In Back", 0, {}, kArial975},
    {"Frame5", {5760, 1560, 1575, 3135}, true, {}, {}, {}, {}},
    {"chkLocation", {120, 120, 1095, 375}, true, "Location", 0, {}, kArial9Bold},
    {"chkDirectories", {5880, 2040, 1335, 375}, true, "Directories", 0, {}, kArial9Bold},
    {"chkMenubar", {5880, 2400, 1215, 375}, true, "Menu Bar", 0, {}, kArial9Bold},
    {"chkToolbar", {5880, 2760, 1095, 375}, true, "Tool Bar", 0, {}, kArial9Bold},
    {"chkStatusbar", {5880, 3120, 1215, 375}, true, "Status Bar", 0, {}, kArial9Bold},
    {"chkScrollbar", {5880, 3480, 1095, 375}, true, "Scrollbar", 0, {}, kArial9Bold},
    {"chkResizable", {5880, 3840, 1215, 375}, true, "Resizable", 0, {}, kArial9Bold},
    {"chkDependent", {5880, 4200, 1215, 375}, true, "Dependent", 0, {}, kArial9Bold},
    {"Frame6", {120, 3840, 5535, 855}, true, {}, {}, {}, {}},
    {"lblPopupURL", {120, 360, 1335, 255}, true, "PopUp URL:", {}, {}, kArial9Bold},
    {"txtPopupURL", {1440, 4200, 3975, 285}, true, "http://", {}, {}, {}},
    {"cmdBuildcode", {120, 4800, 1215, 375}, true, "Generate", {}, {}, kArial975Bold},
    {"cmdCopycode", {1560, 4800, 1215, 375}, false, "Grab Code", {}, {}, kArial975},
    {"cmdReset", {3000, 4800, 1215, 375}, false, "Reset", {}, {}, kArial975},
    {"cmdVisitSite", {4440, 4800, 1215, 375}, true, "Visit Site", {}, {}, kArial975},
    {"cmdCloseCodes", {5880, 4800, 1335, 375}, true, "Close Codes", {}, {}, kArial975},
    {"txtHTML", {120, 5280, 7215, 1575}, true, ExpectedInstructions(), {}, {}, kArial975},
    {"txtLaunchfromLink",
     {120, 6960, 1935, 240},
     true,
     "Select Launch Method",
     {},
     kButtonFace,
     Font{"Arial", 9.75, false, true}},
    {"lblCurrentmethod", {2280, 6960, 3375, 255}, true, "Current Method: LINK", {}, {}, kArial975},
    {"chkHints", {6240, 6960, 855, 255}, true, "Hints", 1, {}, Font{"Arial", 9.75, false, true}},
    {"txtLaunchcode",
     {120, 7320, 5655, 375},
     true,
     "Launch code that will be used to trigger popup.",
     {},
     {},
     Font{"MS Sans Serif", 9.75, false, false}},
    {"cmdClose", {6000, 7320, 1335, 375}, true, "Close", {}, {}, kArial975Bold},
    {"lblLaunchfromlink",
     {120, 7800, 4695, 255},
     true,
     "Place this code in the <BODY> of your HTML document.",
     {},
     {},
     Font{"Arial", 9, false, false}},
    // Ours, in the free corner under Close.
    {"cmdAbout", {6000, 7755, 1335, 300}, true, "About", {}, {}, Font{"Arial", 9, false, false}},
    // Ours, in the free place left of About.
    {"cmdCheck", {4860, 7755, 1095, 300}, true, "Check", {}, {}, Font{"Arial", 9, false, false}},
    // Ours, one line under everything else: empty until Generate.
    {"lblCodeNote", {120, 8070, 7215, 450}, true, "", {}, {}, Font{"Arial", 9, false, false}},
};

// Tries the control kinds in turn, since the base type offers no common text. A kind not listed,
// such as a scroll bar, gives an empty result, which then fails against an expected text instead
// of passing unnoticed.
std::optional<std::string> captionOrText(platform::Control& control) {
  if (auto* box = dynamic_cast<platform::TextBox*>(&control)) return box->Text();
  if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) return box->Caption();
  if (auto* option = dynamic_cast<platform::OptionButton*>(&control)) return option->Caption();
  if (auto* button = dynamic_cast<platform::CommandButton*>(&control)) return button->Caption();
  if (auto* label = dynamic_cast<platform::Label*>(&control)) return label->Caption();
  return std::nullopt;
}

// Brings check boxes, options and scroll bars to one number, so that the table needs a single
// column: an option that is on compares as 1, a bar as its position. Other kinds give an empty
// result.
std::optional<int> valueOf(platform::Control& control) {
  if (auto* box = dynamic_cast<platform::CheckBox*>(&control)) return box->Value();
  if (auto* option = dynamic_cast<platform::OptionButton*>(&control)) return option->Value();
  if (auto* bar = dynamic_cast<platform::ScrollBar*>(&control)) return bar->Value();
  return std::nullopt;
}

TEST_F(GeneratorWindowTest, EveryControlStartsAsDesigned) {
  open();
  std::vector<std::string> names;
  for (platform::Control* control : form().Controls()) {
    // Menu items are walked by Controls too but have no row in the table;
    // LaunchMenuIsHiddenWithStandardLinkAloneMarked covers them.
    if (!control->IsMenuItem()) names.push_back(control->Name());
  }
  std::vector<std::string> designed;
  for (const StartState& state : kStartStates) designed.push_back(state.name);
  // Compares the whole sequence, so a missing, extra or moved control shows here, before the loop
  // looks controls up by name.
  EXPECT_EQ(names, designed) << "Controls walks the designed order";

  for (const StartState& state : kStartStates) {
    // Adds the control's name to a failure inside the loop, where the line alone would not tell
    // which row failed.
    SCOPED_TRACE(state.name);
    platform::Control& c = control(state.name);
    EXPECT_EQ(c.Left(), state.rect.left);
    EXPECT_EQ(c.Top(), state.rect.top);
    EXPECT_EQ(c.Width(), state.rect.width);
    EXPECT_EQ(c.Height(), state.rect.height);
    EXPECT_EQ(c.Enabled(), state.enabled);
    if (state.text) {
      // Both sides are optionals, so a control without a readable text counts as a mismatch.
      EXPECT_EQ(captionOrText(c), state.text);
    }
    if (state.value) {
      EXPECT_EQ(valueOf(c), state.value);
    }
    // The colour is read through the text box type, so the cast has to succeed as well as a colour
    // be given.
    if (auto* box = dynamic_cast<platform::TextBox*>(&c); box && state.backColor) {
      EXPECT_EQ(box->BackColor(), *state.backColor);
    }
    if (state.font) {
      QWidget* w = widget(state.name);
      // Ends the test here if the widget is missing, since the next lines dereference it.
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->font().family().toStdString(), state.font->family);
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), state.font->points);
      EXPECT_EQ(w->font().bold(), state.font->bold);
      EXPECT_EQ(w->font().underline(), state.font->underline);
    }
  }
}

// How each text box of the table is drawn: one line or several with a vertical scroll bar, with
// or without a border.
struct TextBoxLook {
  const char* name;
  bool multiLine;
  // For the multi-line box this is read from the frame shape, for the others from the line edit's
  // own frame flag.
  bool border;
};

TEST_F(GeneratorWindowTest, TextBoxesHaveTheirDesignedBordersAndLines) {
  open();
  const std::vector<TextBoxLook> looks = {
      {"txtFunctionname", false, true},
      {"txtPopupname", false, true},
      {"txtWidth", false, false},
      {"txtHeight", false, false},
      {"txtTop", false, false},
      {"txtLeft", false, false},
      {"txtPopupURL", false, true},
      {"txtHTML", true, true},
      {"txtLaunchfromLink", false, false},
      {"txtLaunchcode", false, true},
  };
  for (const TextBoxLook& look : looks) {
    SCOPED_TRACE(look.name);
    QWidget* w = widget(look.name);
    ASSERT_NE(w, nullptr);
    if (look.multiLine) {
      // The widget class itself is part of the check: a box of several lines must be a
      // QPlainTextEdit, a single-line one a QLineEdit. The cast gives null for the wrong class,
      // and the assertion stops before it is used.
      auto* edit = qobject_cast<QPlainTextEdit*>(w);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      // Compares two truth values, so a frame that should not be there fails just as a missing one
      // does.
      EXPECT_EQ(edit->frameShape() != QFrame::NoFrame, look.border);
    } else {
      auto* edit = qobject_cast<QLineEdit*>(w);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->hasFrame(), look.border);
    }
  }
}

// The same limits decide which typed numbers the mirror accepts: 4300 moves a bar, 4301 does not.
TEST_F(GeneratorWindowTest, SpinnersRunFromZeroTo4300) {
  open();
  for (const char* name : {"UpDownWidth", "UpDownHeight", "UpDownTop", "UpDownLeft"}) {
    EXPECT_EQ(form().scrollBar(name).Min(), 0) << name;
    EXPECT_EQ(form().scrollBar(name).Max(), 4300) << name;
  }
}

TEST_F(GeneratorWindowTest, OnlyTheHintsBoxHasItsBoxRightOfTheCaption) {
  open();
  for (platform::Control* control : form().Controls()) {
    if (dynamic_cast<platform::CheckBox*>(control) == nullptr) continue;
    QWidget* w = widget(control->Name());
    ASSERT_NE(w, nullptr) << control->Name();
    // Qt draws a check box's indicator on the right when the layout runs right to left. Comparing
    // the two conditions checks both directions at once: chkHints must be reversed and the other
    // check boxes must not.
    EXPECT_EQ(w->layoutDirection() == Qt::RightToLeft, control->Name() == "chkHints")
        << control->Name();
  }
}

// The table's "default" font is the window's own.
TEST_F(GeneratorWindowTest, DefaultFontControlsUseTheWindowFont) {
  open();
  // Taken from the live window instead of a fixed name, so the test holds whatever the default
  // font of the machine is.
  const QFont windowFont = widget("PopupGenerator")->font();
  for (const char* name : {"txtFunctionname", "txtPopupname", "txtWidth", "lblWidth", "txtHeight",
                           "lblHeight", "txtTop", "lblTop", "txtLeft", "lblLeft", "txtPopupURL"}) {
    QWidget* w = widget(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->font(), windowFont) << name;
  }
}

TEST_F(GeneratorWindowTest, WindowOpensCentredWithoutAMenuBar) {
  open();
  QWidget* top = widget("PopupGenerator");
  ASSERT_NE(top, nullptr);
  // Centred when first shown; the frame the window system adds afterwards may shift it by up to
  // half the frame's thickness.
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // Includes the title bar and borders, unlike width() and height() of the window, so their
  // difference is the thickness of the frame.
  const QRect frame = top->frameGeometry();
  const QPoint offset = frame.center() - screenCentre;
  // The extra pixel absorbs whole-number rounding of the centres. With borders of 4 pixels on each
  // side, the frame is 8 wider than the window, so 8 / 2 + 1 allows an offset of 5.
  EXPECT_LE(std::abs(offset.x()), (frame.width() - top->width()) / 2 + 1);
  EXPECT_LE(std::abs(offset.y()), (frame.height() - top->height()) / 2 + 1);
  // Passes both when there is no menu bar and when one exists but is hidden.
  for (const QMenuBar* bar : top->findChildren<QMenuBar*>()) EXPECT_FALSE(bar->isVisible());
}

TEST_F(GeneratorWindowTest, WindowHasItsCaptionClientSizeAndIcon) {
  open();
  EXPECT_EQ(form().Caption(),
            "Tova Popup Generator - By: " + std::string(brisklet::generator::kAuthorCredit));
  QWidget* top = widget("PopupGenerator");
  ASSERT_NE(top, nullptr);
  // Designed 7425 by 8550 twips (8085 and the note under the code); the news pane, flush with
  // the left edge, is 7455 wide.
  EXPECT_EQ(top->size(), QSize(7455 / 15, 8550 / 15));
  // Every size the window manager, the task bar or a switcher may want, from one picture.
  const QList<QSize> sizes = top->windowIcon().availableSizes();
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  }
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Where each control of a shown window lies outside its window's client area, by name.
std::vector<std::string> controlsCutOff(const platform::FormDesign& design) {
  QWidget* top = nullptr;
  for (QWidget* candidate : QApplication::topLevelWidgets()) {
    if (candidate->isVisible() && candidate->objectName() == QString::fromStdString(design.name)) {
      top = candidate;
    }
  }
  if (top == nullptr) return {design.name + " is not shown"};
  std::vector<std::string> cut;
  for (const platform::ControlDesign& control : design.controls) {
    const auto* widget = top->findChild<QWidget*>(QString::fromStdString(control.name));
    if (widget == nullptr) {
      cut.push_back(control.name + " has no widget");
      continue;
    }
    const QRect place(widget->mapTo(top, QPoint(0, 0)), widget->size());
    if (!top->rect().contains(place)) {
      cut.push_back(control.name + " at " + std::to_string(place.right()) + "," +
                    std::to_string(place.bottom()) + " in " + std::to_string(top->width()) + "x" +
                    std::to_string(top->height()));
    }
  }
  return cut;
}

TEST_F(GeneratorWindowTest, BothWindowsShowAllOfEveryControl) {
  open();
  press("cmdCloseCodes");
  EXPECT_THAT(controlsCutOff(PopupGeneratorDesign()), IsEmpty());
  EXPECT_THAT(controlsCutOff(closers::DavuviravDesign()), IsEmpty());
}

TEST_F(GeneratorWindowTest, LaunchMenuIsHiddenWithStandardLinkAloneMarked) {
  open();
  std::vector<std::string> items;
  for (platform::Control* control : form().Controls()) {
    if (!control->IsMenuItem()) continue;
    // The cast to a reference throws if a control calls itself a menu item without being one,
    // which fails the test.
    auto& item = dynamic_cast<platform::MenuItem&>(*control);
    // Folds name, caption and mark into one string, so a single comparison below checks the order,
    // the wording and that no second item is marked.
    items.push_back(item.Name() + " " + item.Caption() + (item.Checked() ? " (marked)" : ""));
  }
  EXPECT_THAT(items,
              ElementsAre("mnuLaunch Launch Mode", "mnuOnLoad On Load", "mnuUnload On UnLoad",
                          "mnuStandardLink Standard Link (marked)", "mnuButtonclick Button Click",
                          "mnuModernCode Modern Code (strict CSP)"));
  EXPECT_FALSE(form().menuItem("mnuLaunch").Visible());
}

// The two launch forms today's browsers stop say so where they are chosen: as the item's
// tooltip in the launch menu and as its description for assistive tools; the others say
// nothing more than their names.
TEST_F(GeneratorWindowTest, LaunchMenuWarnsOfTheFormsBrowsersBlock) {
  open();
  QAccessible::setActive(true);
  QMenu* menu = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* found = top->findChild<QMenu*>(QStringLiteral("mnuLaunch"))) menu = found;
  }
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->toolTipsVisible());
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  ASSERT_NE(face, nullptr);
  std::vector<std::string> described;
  for (int i = 0; i < face->childCount(); ++i) {
    const QString description = face->child(i)->text(QAccessible::Description);
    const QString tooltip = menu->actions().at(i)->toolTip();
    EXPECT_EQ(tooltip == menu->actions().at(i)->text() ? QString() : tooltip, description);
    if (!description.isEmpty()) {
      described.push_back(face->child(i)->text(QAccessible::Name).toStdString() + ": " +
                          description.left(28).toStdString());
    }
  }
  EXPECT_THAT(described, ElementsAre("On Load: Blocked by today's browsers:",
                                     "On UnLoad: Blocked by today's browsers:"));
}

// Ties three counts together: the controls with a window, the tips created and the distinct ids in
// the tags. Only if they agree does each windowed control have one tip of its own.
TEST_F(GeneratorWindowTest, HintsAreOnOnceWithOneTipPerWindowedControl) {
  open();
  int windowed = 0;
  std::vector<std::int32_t> tags;
  for (platform::Control* control : form().Controls()) {
    bool hasWindow = true;
    try {
      // A control without a window of its own answers this call with an error, so the exception is
      // an expected outcome and not a failure.
      hasWindow = control->hWnd() > 0;
    } catch (const platform::PlatformError&) {
      hasWindow = false;
    }
    if (!hasWindow) {
      // No tip can be attached without a window, so the tag that would hold its id has to stay
      // empty.
      EXPECT_EQ(control->Tag(), "") << control->Name();
      continue;
    }
    ++windowed;
    // The tag carries the tip's id as text. An empty or wordy tag makes stoi throw, which fails
    // the test.
    tags.push_back(std::stoi(control->Tag()));
    EXPECT_TRUE(tooltips.IsLive(tags.back())) << control->Name();
  }
  int created = 0;
  for (const auto& call : tooltips.calls) {
    // Adds 1 for a recorded creation and 0 for another kind of call, so the other tooltip calls do
    // not disturb the count.
    created += std::holds_alternative<fakes::FakeTooltipWindows::Create>(call);
  }
  EXPECT_EQ(created, windowed);
  // A set drops duplicates, so equal sizes mean that no two controls share a tip.
  EXPECT_EQ(std::set<std::int32_t>(tags.begin(), tags.end()).size(), tags.size());
  EXPECT_EQ(checkBox("chkHints").Value(), 1);
}

TEST_F(GeneratorWindowTest, StartUpMakesHiddenDemoBrowserAndPointsNewsPaneAtSite) {
  open();
  EXPECT_THAT(automation.calls, ElementsAre("CreateObject InternetExplorer.Application"));
  EXPECT_FALSE(demoBrowser().Visible());
  EXPECT_THAT(demoBrowser().calls, IsEmpty());
  EXPECT_EQ(form().webBrowser("WebBrowser1").LocationURL(),
            std::string(brisklet::generator::kSiteAddress) + "/popup_news.htm");
  EXPECT_FALSE(window->browserRunning());
  EXPECT_EQ(window->locationSetting(), "");
  EXPECT_TRUE(form().IsVisible());
}

TEST_F(GeneratorWindowTest, WindowOpensWhenNoBrowserObjectCanBeMade) {
  // Must come before open(), because the browser object is requested during start-up.
  automation.failCreateObject();
  open();
  EXPECT_TRUE(form().IsVisible());
  // The window keeps a null pointer in this case, so code that uses the demonstration browser has
  // to allow for it.
  EXPECT_EQ(window->demoBrowser(), nullptr);
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
}

TEST_F(GeneratorWindowTest, ClosingTheWindowDestroysEveryTipAndLeavesTheDemoBrowser) {
  open();
  // The ids are collected while the window is still open, so that they can be checked once Unload
  // has run. Controls without a tip have an empty tag and are passed over.
  std::vector<std::int32_t> tips;
  for (platform::Control* control : form().Controls()) {
    if (!control->Tag().empty()) tips.push_back(std::stoi(control->Tag()));
  }
  form().Unload();
  for (std::int32_t tip : tips) EXPECT_FALSE(tooltips.IsLive(tip));
  // The browser outlives the form: closing the generator must not close a demonstration window.
  EXPECT_FALSE(demoBrowser().closed());
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

TEST_F(GeneratorWindowTest, ResizeErrorIsReportedInAMessageBox) {
  open();
  std::int16_t code = 0;
  std::string description;
  // Calls the handler directly, so no real resize has to fail. With code 0 and an empty
  // description, the message is just the fixed text.
  window->resizer()->onResizeError(code, description);
  EXPECT_THAT(messageBox.texts, ElementsAre("Resize Error"));
}

// The probe as a table: what the connection services answer, and the calls start-up makes.
struct ProbeCase {
  const char* name;
  // If false, the probe ends after this first question and the two handles below are never used.
  bool connected;
  // Zero stands for a session that could not be opened; there is then nothing to request with and
  // nothing to close.
  platform::InternetHandle session;
  // Zero stands for an address that did not answer, which is what leads to the dial.
  platform::InternetHandle request;
  // The expected calls in order, without GetLastError, which the test filters out.
  std::vector<std::string> functions;
};

// Has no SetUp that opens the window, unlike the interlock fixtures: the connection fake has to be
// given its answers first.
class StartUpProbe : public GeneratorWindowTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(StartUpProbe, CallsTheConnectionServicesInOrder) {
  connection.connected = GetParam().connected;
  connection.openResult = GetParam().session;
  connection.openUrlResult = GetParam().request;
  open();
  std::vector<std::string> functions;
  for (const auto& call : connection.calls()) {
    // Asking for the last error changes nothing in the sequence of services, so those calls are
    // left out of the comparison.
    if (call.function != "GetLastError") functions.push_back(call.function);
  }
  EXPECT_EQ(functions, GetParam().functions);
  EXPECT_TRUE(form().IsVisible());
}

// Each case gets one step further than the one before. With a session of 7 and a request of 9, the
// probe opens, asks and closes; with a request of 0, the dial comes in before the close. The
// session is thus closed on both paths that opened one.
INSTANTIATE_TEST_SUITE_P(
    Paths, StartUpProbe,
    ::testing::Values(ProbeCase{"NotConnected", false, 7, 9, {"InternetGetConnectedState"}},
                      ProbeCase{
                          "NoSession", true, 0, 9, {"InternetGetConnectedState", "InternetOpen"}},
                      ProbeCase{"ProbeAnswered",
                                true,
                                7,
                                9,
                                {"InternetGetConnectedState", "InternetOpen", "InternetOpenUrl",
                                 "InternetCloseHandle"}},
                      ProbeCase{"ProbeUnreachable",
                                true,
                                7,
                                0,
                                {"InternetGetConnectedState", "InternetOpen", "InternetOpenUrl",
                                 "InternetDial", "InternetCloseHandle"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(GeneratorWindowTest, ProbeAsksWithTheDesignedArguments) {
  connection.connected = true;
  connection.openResult = 7;
  // Makes the probe fail, so that the run passes through all five services and their arguments can
  // be checked in one test.
  connection.openUrlResult = 0;
  open();
  using Call = fakes::ConnectionCall;
  EXPECT_THAT(connection.callsOf("InternetGetConnectedState"),
              ElementsAre(Call{"InternetGetConnectedState", {"null", "0"}}));
  EXPECT_THAT(connection.callsOf("InternetOpen"),
              ElementsAre(Call{"InternetOpen", {"", "0", "", "", "0"}}));
  // The leading 7 is the session handle returned by InternetOpen, passed on as text in the record.
  EXPECT_THAT(connection.callsOf("InternetOpenUrl"),
              ElementsAre(Call{"InternetOpenUrl",
                               {"7", "https://www.gstatic.com/generate_204", "", "0", "0", "0"}}));
  const auto dials = connection.callsOf("InternetDial");
  // Ends the test if the dial did not happen exactly once, because the lines below read its first
  // record.
  ASSERT_EQ(dials.size(), 1u);
  // The dial is given the form's window handle, so the window must already have one when the probe
  // runs.
  EXPECT_EQ(dials[0].arguments[0], std::to_string(form().hWnd()));
  EXPECT_EQ(dials[0].arguments[1], "My Connection");
  EXPECT_EQ(dials[0].arguments[2], "1") << "force on line, no off-line button";
  // The handle closed is the session's; the failed request gave 0, and no close is made for it.
  EXPECT_THAT(connection.callsOf("InternetCloseHandle"),
              ElementsAre(Call{"InternetCloseHandle", {"7"}}));
}

TEST_F(GeneratorWindowTest, WindowOpensWhenTheDialFails) {
  connection.connected = true;
  connection.openResult = 7;
  // A nonzero result reports failure as a return value. Start-up has to carry on without a
  // message, and the dial must not be tried a second time.
  connection.dialResult = 668;
  connection.lastError = 668;
  open();
  EXPECT_EQ(connection.callsOf("InternetDial").size(), 1u);
  EXPECT_TRUE(form().IsVisible());
  EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
  EXPECT_THAT(messageBox.texts, IsEmpty());
}

TEST_F(GeneratorWindowTest, WindowOpensWhenTheDialServiceRaises) {
  connection.connected = true;
  connection.openResult = 7;
  // Here the failure arrives as an exception from the service, not as a result code, so it takes
  // another path through start-up than the test above.
  connection.throwFrom("InternetDial", platform::PlatformError(5, "no dial-up service"));
  open();
  EXPECT_EQ(connection.callsOf("InternetDial").size(), 1u);
  EXPECT_TRUE(form().IsVisible());
  // The session is still closed once, although the step before the close raised an error.
  EXPECT_EQ(connection.callsOf("InternetCloseHandle").size(), 1u);
}

}  // namespace
}  // namespace brisklet::windows::generator
