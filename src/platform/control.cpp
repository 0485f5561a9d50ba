/*
 * Stores a numeric tag by passing its digits to the text overload.
 */
#include "platform/control.h"

namespace brisklet::platform {

void Control::setTag(std::int32_t number) { setTag(std::to_string(number)); }

}  // namespace brisklet::platform
