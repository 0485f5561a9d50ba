/*
 * Binds one reference per control of a loaded form, looking each up by the name and kind it was
 * designed with. The names must match the rows that PopupGeneratorDesign lays out, since a string
 * is the one link between the two. The result owns nothing: its references last only as long as
 * the controls of that load, so a reload calls for a new object.
 */
#include "windows/generator/popup_generator_controls.h"

#include "platform/form.h"

namespace brisklet::windows::generator {

// The initialisers run in the order the header declares the members, whatever their order here,
// and none reads another. A lookup that throws leaves no object behind, so a half-bound view
// cannot be used. Because references cannot be reseated, the struct has no assignment; an optional
// that holds it has to construct it in place at every load.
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
      chkLocation(form.checkBox("chkLocation")),
      chkDirectories(form.checkBox("chkDirectories")),
      chkMenubar(form.checkBox("chkMenubar")),
      chkToolbar(form.checkBox("chkToolbar")),
      chkStatusbar(form.checkBox("chkStatusbar")),
      chkScrollbar(form.checkBox("chkScrollbar")),
      chkResizable(form.checkBox("chkResizable")),
      chkDependent(form.checkBox("chkDependent")),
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
      mnuLaunch(form.menuItem("mnuLaunch")),
      mnuOnLoad(form.menuItem("mnuOnLoad")),
      mnuUnload(form.menuItem("mnuUnload")),
      mnuStandardLink(form.menuItem("mnuStandardLink")),
      mnuButtonclick(form.menuItem("mnuButtonclick")),
      mnuModernCode(form.menuItem("mnuModernCode")) {}

}  // namespace brisklet::windows::generator
