#include "windows/closers/davuvirav_controls.h"

#include "platform/form.h"

namespace brisklet::windows::closers {

DavuviravControls::DavuviravControls(platform::Form& form)
    : chkCloseWindow(form.checkBox("chkCloseWindow")),
      chkClosewindowbtn(form.checkBox("chkClosewindowbtn")),
      chkCloseTimer(form.checkBox("chkCloseTimer")),
      chkWindowImage(form.checkBox("chkWindowImage")),
      chkWindowAnywhere(form.checkBox("chkWindowAnywhere")),
      chkModernCode(form.checkBox("chkModernCode")),
      lblInstruction(form.label("lblInstruction")),
      cmdCopyCode1(form.commandButton("cmdCopyCode1")),
      cmdCloseWindow(form.commandButton("cmdCloseWindow")),
      txtHTML1(form.textBox("txtHTML1")) {}

}  // namespace brisklet::windows::closers
