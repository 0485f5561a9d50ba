/*
 * Logs each question before choosing the answer, then takes scripted answers from the front until
 * the queue is empty.
 */
#include "support/fake_input_box.h"

namespace brisklet::fakes {

std::string FakeInputBox::Ask(const std::string& prompt, const std::string& title,
                              const std::string& defaultAnswer) {
  questions.push_back({prompt, title, defaultAnswer});
  if (answers.empty()) {
    return defaultAnswer;
  }
  std::string answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace brisklet::fakes
