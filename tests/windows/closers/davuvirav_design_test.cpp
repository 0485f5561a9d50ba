/*
 * Checks the window's design as plain data, with no window opened. One test covers the window
 * itself; the other walks a table of controls and compares it with the design by position, so a
 * control added, removed or moved in the design needs the same change in the table, at the same
 * place.
 */
#include "windows/closers/davuvirav_design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_texts.h"

namespace brisklet::windows::closers {
namespace {

using platform::Kind;

struct Designed {
  std::string name;
  Kind kind;
  // Empty for a control that stands on the window itself and not in a frame.
  std::string container;
  double left, top, width, height;
  std::string text;
  std::string fontName;  // "" for the window's font
  // 0 in the rows that name no font.
  double fontSize;
};

TEST(DavuviravDesign, WindowIsAsDesigned) {
  const platform::FormDesign design = DavuviravDesign();
  EXPECT_EQ(design.name, "Davuvirav");
  EXPECT_EQ(design.caption, "Tova Popup Generator - Popup Closers - By: " + expected::kAuthor);
  EXPECT_DOUBLE_EQ(design.clientWidth, 8535);
  EXPECT_DOUBLE_EQ(design.clientHeight, 6435);
  EXPECT_FALSE(design.centred);
  EXPECT_TRUE(design.sizable);
  EXPECT_EQ(design.font.name, "Arial");
  EXPECT_DOUBLE_EQ(design.font.size, 9.75);
  EXPECT_TRUE(design.menus.empty());
}

TEST(DavuviravDesign, EveryControlHasItsPlaceTextAndFont) {
  // The link box names no container, though its area, 240 to 2295 across and 360 to 615 down, lies
  // within that of Frame1, 120 to 8415 and 120 to 1215. The two are therefore siblings that
  // overlap, unlike the other boxes, which belong to the frame.
  const std::vector<Designed> table = {
      {"Frame1", Kind::Frame, "", 120, 120, 8295, 1095, "", "MS Sans Serif", 8.25},
      {"chkCloseWindow", Kind::CheckBox, "", 240, 360, 2055, 255, "Close Window Link", "", 0},
      {"chkClosewindowbtn", Kind::CheckBox, "Frame1", 2880, 240, 2175, 255, "Close Window Button",
       "MS Sans Serif", 8.25},
      {"chkCloseTimer", Kind::CheckBox, "Frame1", 6000, 240, 2175, 255, "Close Window Timer",
       "MS Sans Serif", 8.25},
      {"chkWindowImage", Kind::CheckBox, "Frame1", 120, 600, 2535, 375, "Image to close a Link",
       "MS Sans Serif", 8.25},
      {"chkWindowAnywhere", Kind::CheckBox, "Frame1", 2880, 600, 3255, 375,
       "Click Anywhere to Close a Popup", "MS Sans Serif", 8.25},
      {"chkModernCode", Kind::CheckBox, "Frame1", 6000, 600, 2175, 375, "Modern Code (strict CSP)",
       "MS Sans Serif", 8.25},
      {"Frame2", Kind::Frame, "", 240, 1320, 8295, 1215, "", "", 0},
      {"lblInstruction", Kind::Label, "Frame2", 120, 240, 8055, 855, expected::kStartInstruction,
       "", 0},
      {"cmdCopyCode1", Kind::CommandButton, "", 120, 2640, 1575, 375, "Grab Text", "", 0},
      {"Label1", Kind::Label, "", 2280, 2760, 3615, 255,
       "Then use Control-C to paste into your document.", "Arial", 8.25},
      {"cmdCloseWindow", Kind::CommandButton, "", 6720, 2640, 1575, 375, "Close Window", "", 0},
      {"txtHTML1", Kind::TextBox, "", 0, 3120, 8415, 3375, expected::kBanner, "Courier New", 9.75},
  };
  const platform::FormDesign design = DavuviravDesign();
  // Stops the test on a difference in count, so that the loop can't index past the end of the
  // design's list.
  ASSERT_EQ(design.controls.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Designed& want = table[i];
    const platform::ControlDesign& got = design.controls[i];
    // Adds the control's name to each failure below, which would otherwise show only the two
    // values.
    SCOPED_TRACE(want.name);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.container, want.container);
    EXPECT_DOUBLE_EQ(got.rect.left, want.left);
    EXPECT_DOUBLE_EQ(got.rect.top, want.top);
    EXPECT_DOUBLE_EQ(got.rect.width, want.width);
    EXPECT_DOUBLE_EQ(got.rect.height, want.height);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.font.name, want.fontName);
    EXPECT_DOUBLE_EQ(got.font.size, want.fontSize);
    EXPECT_FALSE(got.font.bold);
    EXPECT_FALSE(got.font.underline);
    EXPECT_TRUE(got.enabled);
    EXPECT_EQ(got.value, 0);  // every box starts clear
    // True for the code box alone; the comparison also demands false of the other controls.
    EXPECT_EQ(got.multiLine, want.name == "txtHTML1");
  }
}

}  // namespace
}  // namespace brisklet::windows::closers
