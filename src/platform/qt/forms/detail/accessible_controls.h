#pragma once

namespace brisklet::platform::qt {

// Makes the tree that assistive tools walk the one a sighted user sees, and their actions do
// what a click does: the forms' windows are frames; the link-like text box is a link that can
// be pressed; a locked spinner takes no step; a menu item's hint is its description; and the
// program's top-level objects are its shown widget windows and its open menu only, not hidden
// ones nor the windows that each web view renders into. Installs itself once; later calls do
// nothing.
void InstallAccessibleControls();

}  // namespace brisklet::platform::qt
