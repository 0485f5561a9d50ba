#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace brisklet::fakes {

// Hands out scripted answers in order ("" stands for Cancel) and records every question.
// With no answer left it answers with the default, as a user pressing OK would.
class FakeInputBox : public platform::InputBox {
 public:
  struct Question {
    std::string prompt;
    std::string title;
    std::string defaultAnswer;
  };

  std::string Ask(const std::string& prompt, const std::string& title,
                  const std::string& defaultAnswer) override;

  std::deque<std::string> answers;
  std::vector<Question> questions;
};

}  // namespace brisklet::fakes
