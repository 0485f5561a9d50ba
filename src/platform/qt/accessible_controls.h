#pragma once

namespace brisklet::platform::qt {

// Makes the tree that assistive tools walk the one a sighted user sees: the forms' windows are
// frames; the link-like text box is a link that can be pressed; and the program's top-level
// objects are its widget windows only, not the hidden windows that each web view renders into.
// Installs itself once; later calls do nothing.
void InstallAccessibleControls();

}  // namespace brisklet::platform::qt
