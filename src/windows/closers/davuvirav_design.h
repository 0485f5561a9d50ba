#pragma once

#include "platform/form_design.h"

namespace brisklet::windows::closers {

// The closers window as designed: caption, client size, fonts and every control in its
// designed order, each starting as the window opens.
platform::FormDesign DavuviravDesign();

}  // namespace brisklet::windows::closers
