/*
 * Checks a holder that runs its maker at the first use and keeps the result. The makers count
 * their runs, which tells one construction from several.
 */
#include "platform/made_on_first_use.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace brisklet::platform {
namespace {

// A window that a command opens: made at the command's first run, then kept.
struct Window {
  int shown = 0;
};

TEST(MadeOnFirstUse, MakesNothingUntilFirstUsedThenKeepsTheOneItMade) {
  int makes = 0;
  const MadeOnFirstUse<Window> window([&] {
    ++makes;
    return std::make_unique<Window>();
  });
  EXPECT_FALSE(window.made());
  EXPECT_EQ(window.ifMade(), nullptr);
  EXPECT_EQ(makes, 0);

  // The first arrow runs the maker; get() and the second arrow reach the same window, so shown
  // ends at 2 with one make.
  window->shown++;
  Window& first = window.get();
  window->shown++;
  EXPECT_EQ(makes, 1);
  EXPECT_TRUE(window.made());
  EXPECT_EQ(window.ifMade(), &first);
  EXPECT_EQ(first.shown, 2);
}

TEST(MadeOnFirstUse, AMakerThatFailsIsRunAgainAtTheNextUse) {
  int makes = 0;
  MadeOnFirstUse<Window> window([&] {
    // The first run throws and leaves nothing kept, so the next get() runs the maker again.
    if (++makes == 1) throw std::runtime_error("no engine yet");
    return std::make_unique<Window>();
  });
  EXPECT_THROW(window.get(), std::runtime_error);
  EXPECT_FALSE(window.made());
  EXPECT_NO_THROW(window.get());
  EXPECT_TRUE(window.made());
  EXPECT_EQ(makes, 2);
}

}  // namespace
}  // namespace brisklet::platform
