#pragma once

#include "platform/form_spec.h"

namespace brisklet::closers {

// The closers window as designed: caption, client size, fonts and every control in its
// designed order, each starting as the window opens.
platform::FormSpec DavuviravSpec();

}  // namespace brisklet::closers
