/*
 * Turns showing a message into an append that a test can read afterwards.
 */
#include "support/fake_message_box.h"

namespace brisklet::fakes {

void FakeMessageBox::Show(const std::string& text) { texts.push_back(text); }

}  // namespace brisklet::fakes
