/*
 * Drives the generator window through its option controls and checks what one control does to the
 * others. Two parameterised suites do most of the work. In the first, a case clicks one mode box
 * and compares enabled states and text box colours with a start table that the case's lists are
 * laid over; in the second, a case types a text and reads back the scroll bar and the box. Plain
 * tests add the sequences that need several clicks, a reset or Generate. The fixtures open the
 * window in SetUp, so a test begins from the start state and not from what an earlier one left.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator_window_fixture.h"

namespace brisklet::windows::generator {
namespace {

// The colour expected on a text box that a handler has locked and repainted; kEditable is its
// counterpart for a freed one. Both differ from kStartColour, so the tests can tell a repainted
// box from one that was merely left locked.
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr std::uint32_t kEditable = 0x8000000E;

// Holds both halves of each pair, the bar and its text box, so a case that names this list
// requires the two to be locked and freed together.
const std::vector<std::string> kSizeFields = {"UpDownWidth", "UpDownHeight", "txtWidth",
                                              "txtHeight"};
const std::vector<std::string> kPositionFields = {"UpDownTop", "UpDownLeft", "txtTop", "txtLeft"};
// These boxes are enabled at start, so naming them under enabled, as RandomTicked does, states the
// expectation without changing the expected map.
const std::vector<std::string> kFeatureBoxes = {"chkLocation",  "chkDirectories", "chkMenubar",
                                                "chkToolbar",   "chkStatusbar",   "chkScrollbar",
                                                "chkResizable", "chkDependent"};

// Puts the groups into one list in the order given and keeps duplicates. A repeated name does no
// harm here, because the lists only overwrite entries of a map.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> all;
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// One click on one mode box: what is enabled, what is locked, and the colours of the text boxes
// afterwards.
struct InterlockCase {
  // Becomes the last part of the test's name, so it must be unique within the suite and hold only
  // characters GoogleTest accepts there: letters, digits and underscores.
  const char* name;
  const char* box;
  // The state the box ends in. False means ticked and then unticked, not left alone.
  bool ticked;
  // Laid over kStartEnabled before the disabled list, so a name standing in both would be expected
  // disabled.
  std::vector<std::string> enabled;
  std::vector<std::string> disabled;
  // A text box missing here must still have kStartColour. PositionTicked uses this: it locks
  // txtWidth and txtHeight but expects no repaint of them.
  std::map<std::string, std::uint32_t> colours;
};

class Interlock : public GeneratorWindowTest, public ::testing::WithParamInterface<InterlockCase> {
 protected:
  void SetUp() override { open(); }
};

// Every option control the mode boxes can reach, and whether it is enabled at start.
const std::map<std::string, bool> kStartEnabled = {
    {"chkPopupsize", true},    {"chkFullscreen", true}, {"chkPosition", true},
    {"chkAutocenter", true},   {"chkRandom", true},     {"UpDownWidth", false},
    {"UpDownHeight", false},   {"txtWidth", false},     {"txtHeight", false},
    {"UpDownTop", false},      {"UpDownLeft", false},   {"txtTop", false},
    {"txtLeft", false},        {"chkLocation", true},   {"chkDirectories", true},
    {"chkMenubar", true},      {"chkToolbar", true},    {"chkStatusbar", true},
    {"chkScrollbar", true},    {"chkResizable", true},  {"chkDependent", true},
    {"txtFunctionname", true}, {"txtPopupname", true},  {"txtPopupURL", true},
    {"optFront", true},        {"optBack", true},       {"chkHints", true}};
// What the size and position boxes show before a handler has repainted them.
constexpr std::uint32_t kStartColour = 0x80000004;

// A handler changes its own list and nothing else: every control outside the lists keeps its
// start state, every text box outside the colours its start colour.
TEST_P(Interlock, LocksAndFreesItsListAndNothingElse) {
  const InterlockCase& c = GetParam();
  // The box is clear at start, so an untick case has to tick it first to have something to undo.
  // Its lists therefore describe the result of both clicks, including what the tick changed and
  // the untick did not restore.
  checkBox(c.box).setValue(1);
  if (!c.ticked) checkBox(c.box).setValue(0);
  // Works on a copy, so the shared table stays intact for the next case. The at calls below throw
  // on a name the table lacks, where operator[] would quietly add a misspelt one. For
  // PopupsizeTicked, UpDownWidth goes from false to true, chkFullscreen from true to false, and
  // txtTop stays false.
  std::map<std::string, bool> expected = kStartEnabled;
  for (const std::string& name : c.enabled) expected.at(name) = true;
  for (const std::string& name : c.disabled) expected.at(name) = false;
  for (const auto& [name, enabled] : expected) {
    EXPECT_EQ(control(name).Enabled(), enabled) << name;
  }
  for (const char* name : {"txtWidth", "txtHeight", "txtTop", "txtLeft"}) {
    const auto it = c.colours.find(name);
    EXPECT_EQ(textBox(name).BackColor(), it == c.colours.end() ? kStartColour : it->second) << name;
  }
  // The handlers must leave the clicked box itself as the user set it.
  EXPECT_EQ(checkBox(c.box).Value(), c.ticked ? 1 : 0);
}

// Gives one colour to several boxes: txtTop and txtLeft with kEditable yield a map of two entries,
// and the other two boxes fall back to the start colour.
std::map<std::string, std::uint32_t> coloured(std::initializer_list<const char*> names,
                                              std::uint32_t colour) {
  std::map<std::string, std::uint32_t> colours;
  for (const char* name : names) colours[name] = colour;
  return colours;
}

// The untick cases are not mirror images of the tick cases. Unticking chkAutocenter opens the
// position fields although chkPosition was never ticked, and unticking chkRandom leaves size and
// position fields locked in kButtonFace. Unticking chkFullscreen needs no disabled list, since its
// enabled list covers the eight fields that start locked.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Interlock,
    ::testing::Values(
        InterlockCase{"PopupsizeTicked", "chkPopupsize", true, kSizeFields,
                      join({{"chkFullscreen"}, kPositionFields}),
                      coloured({"txtWidth", "txtHeight"}, kEditable)},
        InterlockCase{"PopupsizeUnticked",
                      "chkPopupsize",
                      false,
                      {"chkFullscreen"},
                      kSizeFields,
                      coloured({"txtWidth", "txtHeight"}, kButtonFace)},
        InterlockCase{"PositionTicked", "chkPosition", true, kPositionFields,
                      join({{"chkAutocenter"}, kSizeFields}),
                      coloured({"txtTop", "txtLeft"}, kEditable)},
        InterlockCase{"PositionUnticked",
                      "chkPosition",
                      false,
                      {"chkAutocenter"},
                      kPositionFields,
                      coloured({"txtTop", "txtLeft"}, kButtonFace)},
        InterlockCase{"AutocenterTicked",
                      "chkAutocenter",
                      true,
                      {"chkPopupsize"},
                      join({{"chkFullscreen", "chkRandom", "chkPosition"}, kPositionFields}),
                      coloured({"txtTop", "txtLeft"}, kButtonFace)},
        InterlockCase{"AutocenterUntickedOpensThePositionFields", "chkAutocenter", false,
                      join({{"chkFullscreen", "chkRandom", "chkPosition"}, kPositionFields}),
                      kSizeFields, coloured({"txtTop", "txtLeft"}, kEditable)},
        InterlockCase{"RandomTicked", "chkRandom", true, kFeatureBoxes,
                      join({{"chkFullscreen", "chkAutocenter", "chkPopupsize", "chkPosition"},
                            kSizeFields,
                            kPositionFields}),
                      coloured({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFace)},
        InterlockCase{"RandomUntickedLeavesTheFieldsLocked",
                      "chkRandom",
                      false,
                      {"chkFullscreen", "chkAutocenter", "chkPopupsize", "chkPosition"},
                      join({kSizeFields, kPositionFields}),
                      coloured({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFace)},
        InterlockCase{"FullscreenTicked",
                      "chkFullscreen",
                      true,
                      {"txtPopupURL", "chkHints"},
                      join({{"chkAutocenter", "chkPopupsize", "chkPosition", "chkRandom"},
                            kSizeFields,
                            kPositionFields,
                            kFeatureBoxes}),
                      coloured({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kButtonFace)},
        InterlockCase{"FullscreenUntickedOpensEveryField",
                      "chkFullscreen",
                      false,
                      join({{"chkAutocenter", "chkPopupsize", "chkPosition", "chkRandom"},
                            kSizeFields,
                            kPositionFields,
                            kFeatureBoxes}),
                      {},
                      coloured({"txtTop", "txtLeft", "txtWidth", "txtHeight"}, kEditable)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class InterlockTest : public GeneratorWindowTest {
 protected:
  void SetUp() override { open(); }
};

// Ticking chkPopupsize locks chkFullscreen, and so does ticking chkAutocenter. The untick frees it
// without regard to the first lock, so the handler that ran last decides.
TEST_F(InterlockTest, UntickingAutoCenterFreesFullScreenThoughPopupsizeIsTicked) {
  checkBox("chkPopupsize").setValue(1);
  checkBox("chkAutocenter").setValue(1);
  checkBox("chkAutocenter").setValue(0);
  EXPECT_TRUE(control("chkFullscreen").Enabled());
}

// Locking and ticking are separate states: the Full Screen handler disables chkPosition but keeps
// its value of 1.
TEST_F(InterlockTest, FullScreenOverATickedPositionKeepsItsTickLockedUntilReset) {
  checkBox("chkPosition").setValue(1);
  checkBox("chkFullscreen").setValue(1);
  EXPECT_FALSE(control("chkPosition").Enabled());
  EXPECT_EQ(checkBox("chkPosition").Value(), 1);
  // cmdReset is disabled at start, so Generate has to run first to make it available.
  pressGenerate();
  press("cmdReset");
  EXPECT_EQ(checkBox("chkPosition").Value(), 0);
  EXPECT_TRUE(control("chkPosition").Enabled());
}

// The setting has three states. It is empty until the box is first clicked, so a box that was
// ticked and cleared again gives "no", unlike one never touched.
TEST_F(InterlockTest, LocationBoxKeepsTheLocationSetting) {
  EXPECT_EQ(window->locationSetting(), "");
  checkBox("chkLocation").setValue(1);
  EXPECT_EQ(window->locationSetting(), "yes");
  checkBox("chkLocation").setValue(0);
  EXPECT_EQ(window->locationSetting(), "no");
}

// A text typed into a mirror box, with the bar standing at barBefore.
struct MirrorCase {
  const char* name;
  const char* textBox;
  const char* scrollBar;
  // When empty, the bar keeps its start value: 300 for width, 400 for height, 100 for top and
  // left. These are the numbers that cases with a refused text expect to find unchanged.
  std::optional<int> barBefore;
  const char* typed;
  int barAfter;
  // Differs from typed only where the bar moved and wrote its own value back.
  const char* textAfter;
};

class Mirror : public GeneratorWindowTest, public ::testing::WithParamInterface<MirrorCase> {
 protected:
  void SetUp() override { open(); }
};

// The rewriting of the box comes from the bar's change, not from the typing. "0250" with the bar
// at 100 moves it to 250, which writes "250" into the box; with the bar already at 250 nothing
// moves and "0250" stays.
TEST_P(Mirror, TextReachesTheBarOnlyAsAWholeNumberItCanTake) {
  const MirrorCase& c = GetParam();
  platform::ScrollBar& bar = form().scrollBar(c.scrollBar);
  // Tests whether a value is present, not whether it is nonzero. Moving the bar also writes into
  // the text box, so this has to come before the typing.
  if (c.barBefore) bar.setValue(*c.barBefore);
  textBox(c.textBox).setText(c.typed);
  EXPECT_EQ(bar.Value(), c.barAfter);
  EXPECT_EQ(textBox(c.textBox).Text(), c.textAfter);
}

// Halves round to the even neighbour, so 250.5 gives 250 and 251.5 gives 252. The limits 0 and
// 4300 are themselves accepted, while 4301 is refused. "-0" is refused although "0" is taken.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Mirror,
    ::testing::Values(
        MirrorCase{"Height4300", "txtHeight", "UpDownHeight", {}, "4300", 4300, "4300"},
        MirrorCase{"HalfRoundsDownToEven", "txtWidth", "UpDownWidth", {}, "250.5", 250, "250"},
        MirrorCase{"HalfRoundsUpToEven", "txtWidth", "UpDownWidth", {}, "251.5", 252, "252"},
        MirrorCase{"LeadingZeroIsRewritten", "txtTop", "UpDownTop", 100, "0250", 250, "250"},
        MirrorCase{"LeadingZeroStaysAtThatValue", "txtTop", "UpDownTop", 250, "0250", 250, "0250"},
        MirrorCase{"EmptiedBoxLeavesTheBar", "txtTop", "UpDownTop", {}, "", 100, ""},
        MirrorCase{"Letters", "txtLeft", "UpDownLeft", {}, "abc", 100, "abc"},
        MirrorCase{"MinusSign", "txtLeft", "UpDownLeft", {}, "-5", 100, "-5"},
        MirrorCase{"NegativeZero", "txtLeft", "UpDownLeft", {}, "-0", 100, "-0"},
        MirrorCase{"AboveTheRange", "txtWidth", "UpDownWidth", {}, "4301", 300, "4301"},
        MirrorCase{"Beyond16Bits", "txtWidth", "UpDownWidth", {}, "99999", 300, "99999"},
        MirrorCase{"Exponent", "txtHeight", "UpDownHeight", {}, "1e9", 400, "1e9"},
        MirrorCase{"Zero", "txtTop", "UpDownTop", {}, "0", 0, "0"},
        // The bar takes the rounded number: 4300.5 rounds to the even 4300, 4300.6 to 4301.
        MirrorCase{"HalfAboveTheTopRoundsIn", "txtLeft", "UpDownLeft", {}, "4300.5", 4300, "4300"},
        MirrorCase{"RoundsBeyondTheTop", "txtLeft", "UpDownLeft", {}, "4300.6", 100, "4300.6"},
        MirrorCase{"BlanksAroundAreRewritten", "txtWidth", "UpDownWidth", {}, " 250 ", 250, "250"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The opposite direction of the mirror. The bar starts at 100, so 101 is a real change.
TEST_F(InterlockTest, MovingABarWritesItsValueIntoTheBox) {
  form().scrollBar("UpDownLeft").setValue(101);
  EXPECT_EQ(textBox("txtLeft").Text(), "101");
}

// The bar leaves a text that is not a number alone; Generate refuses it, since the width is
// written into the snippet and the position boxes into the script as code.
TEST_F(InterlockTest, GenerateRefusesATextTheBarRefused) {
  // Kept from before the attempt, to show below that a refused Generate leaves the earlier launch
  // code in place.
  const std::string launchCode = textBox("txtLaunchcode").Text();
  textBox("txtWidth").setText("wide");
  pressGenerate();
  EXPECT_THAT(messageBox.texts,
              ::testing::ElementsAre("Width must be a number, such as 300, -20 or 12.5."));
  EXPECT_EQ(textBox("txtLaunchcode").Text(), launchCode);
  EXPECT_EQ(textBox("txtWidth").Text(), "wide");
}

}  // namespace
}  // namespace brisklet::windows::generator
