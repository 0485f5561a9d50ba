/*
 * End() only adds to a tally and returns, so the calling code keeps running.
 */
#include "support/fake_app_services.h"

namespace brisklet::fakes {

void FakeAppServices::End() { ++endCalls; }

std::int32_t FakeAppServices::InstanceHandle() const { return instanceHandle; }

}  // namespace brisklet::fakes
