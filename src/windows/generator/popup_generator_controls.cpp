/*
 * Ties the generator window's code to the controls of one loaded form. The constructor looks each
 * control up by name and keeps references, so the form must have built its controls first, and a
 * reload, which builds new ones, needs a new view. Three lists are derived from tables instead of
 * fixed names: the feature boxes from the generator's feature rows, and the two lock lists from
 * the group text in the form's design.
 */
#include "windows/generator/popup_generator_controls.h"

#include <initializer_list>
#include <string_view>

#include "generator/popup_settings.h"
#include "platform/form.h"
#include "windows/generator/popup_generator_design.h"

namespace brisklet::windows::generator {
namespace {

// The form's controls whose rows are in one of the groups, in designed order.
std::vector<std::reference_wrapper<platform::Control>> inGroups(
    platform::Form& form, std::initializer_list<std::string_view> groups) {
  std::vector<std::reference_wrapper<platform::Control>> members;
  // Rows drive the outer loop, so two groups come out interleaved as designed: chkPopupsize is
  // followed by txtWidth, not by the next box of its own group. A row holds one group, so distinct
  // groups never add a control twice.
  for (const platform::ControlDesign& row : form.Design().controls) {
    for (std::string_view group : groups) {
      if (row.group == group) members.emplace_back(form.control(row.name));
    }
  }
  return members;
}

// The namespace is spelt in full because a bare generator:: in here would find
// brisklet::windows::generator first.
std::vector<std::pair<brisklet::generator::Option, std::reference_wrapper<platform::CheckBox>>>
featureBoxesOf(platform::Form& form) {
  std::vector<std::pair<brisklet::generator::Option, std::reference_wrapper<platform::CheckBox>>>
      boxes;
  for (const brisklet::generator::WindowFeatureRow& row :
       brisklet::generator::WindowFeatureRows()) {
    // Throws if the feature has no name in the design's table or the form has no box of that name.
    boxes.emplace_back(row.Box, form.checkBox(FeatureBoxName(row.Box)));
  }
  return boxes;
}

}  // namespace

// lockedByGenerate exceeds unlockedByReset by eight controls: the width, height, top and left
// boxes and their spinners. cmdCopycode and cmdReset start locked but carry no group, so they are
// in neither list.
PopupGeneratorControls::PopupGeneratorControls(platform::Form& form)
    : WebBrowser1(form.webBrowser("WebBrowser1")),
      txtFunctionname(form.textBox("txtFunctionname")),
      txtPopupname(form.textBox("txtPopupname")),
      chkPopupsize(form.checkBox("chkPopupsize")),
      txtWidth(form.textBox("txtWidth")),
      UpDownWidth(form.scrollBar("UpDownWidth")),
      txtHeight(form.textBox("txtHeight")),
      UpDownHeight(form.scrollBar("UpDownHeight")),
      chkFullscreen(form.checkBox("chkFullscreen")),
      chkPosition(form.checkBox("chkPosition")),
      txtTop(form.textBox("txtTop")),
      UpDownTop(form.scrollBar("UpDownTop")),
      txtLeft(form.textBox("txtLeft")),
      UpDownLeft(form.scrollBar("UpDownLeft")),
      chkAutocenter(form.checkBox("chkAutocenter")),
      chkRandom(form.checkBox("chkRandom")),
      optFront(form.optionButton("optFront")),
      optBack(form.optionButton("optBack")),
      txtPopupURL(form.textBox("txtPopupURL")),
      cmdBuildcode(form.commandButton("cmdBuildcode")),
      cmdCopycode(form.commandButton("cmdCopycode")),
      cmdReset(form.commandButton("cmdReset")),
      cmdVisitSite(form.commandButton("cmdVisitSite")),
      cmdCloseCodes(form.commandButton("cmdCloseCodes")),
      txtHTML(form.textBox("txtHTML")),
      txtLaunchfromLink(form.textBox("txtLaunchfromLink")),
      lblCurrentmethod(form.label("lblCurrentmethod")),
      chkHints(form.checkBox("chkHints")),
      txtLaunchcode(form.textBox("txtLaunchcode")),
      cmdClose(form.commandButton("cmdClose")),
      cmdAbout(form.commandButton("cmdAbout")),
      cmdCheck(form.commandButton("cmdCheck")),
      mnuLaunch(form.menuItem("mnuLaunch")),
      mnuOnLoad(form.menuItem("mnuOnLoad")),
      mnuUnload(form.menuItem("mnuUnload")),
      mnuStandardLink(form.menuItem("mnuStandardLink")),
      mnuButtonclick(form.menuItem("mnuButtonclick")),
      mnuModernCode(form.menuItem("mnuModernCode")),
      featureBoxes(featureBoxesOf(form)),
      lockedByGenerate(inGroups(form, {kLockedUntilReset, kLockedUntilTicked})),
      unlockedByReset(inGroups(form, {kLockedUntilReset})) {}

}  // namespace brisklet::windows::generator
