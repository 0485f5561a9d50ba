/*
 * Pins down the behaviour that other tests rely on when they use the browser and automation fakes:
 * what is logged, which error is thrown, and what state is left afterwards. Each test builds its
 * own fakes, so no script or log carries over. Failing calls go through errorOf(), which turns a
 * thrown platform error into a number to compare.
 */
#include "fake_automation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace brisklet::fakes {
namespace {

using ::testing::ElementsAre;

// Returns 0 when the call does not throw. Only PlatformError is caught; an exception of another
// type leaves the helper and fails the running test.
int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::PlatformError& e) {
    return e.Number();
  }
  return 0;
}

TEST(FakeBrowserObject, RecordsEveryCallWithItsArgumentInOrder) {
  auto browser = std::make_shared<FakeBrowserObject>();
  browser->Application()->setVisible(true);
  browser->Navigate("about:blank");
  browser->setWidth(std::string("300"));
  // The blanks around 400 must survive into the log, so the expected entry has two spaces before
  // the number and one after it.
  browser->setHeight(std::string(" 400 "));
  browser->setTop(183.5);
  browser->setLeft(184.0);
  browser->setWidth(std::int16_t{420});
  browser->setFullScreen(true);
  browser->setMenuBar(false);
  browser->setToolBar(true);
  browser->setStatusBar(false);
  browser->setResizable(false);
  // This check comes before the reads below because the Application() call in the last expectation
  // adds one more entry.
  EXPECT_THAT(browser->calls,
              ElementsAre("Application", "Visible true", "Navigate about:blank", "Width 300",
                          "Height  400 ", "Top 183.5", "Left 184", "Width 420", "FullScreen true",
                          "MenuBar false", "ToolBar true", "StatusBar false", "Resizable false"));
  // Five length writes were made: Width, Height, Top, Left and Width again. Index 4 is therefore
  // the second Width, and the flag and Navigate calls do not count.
  ASSERT_EQ(browser->lengthWrites.size(), 5u);
  EXPECT_EQ(browser->lengthWrites[0].value, platform::Length(std::string("300")));
  EXPECT_EQ(browser->lengthWrites[4].member, "Width");
  EXPECT_EQ(browser->lengthWrites[4].value, platform::Length(std::int16_t{420}));
  EXPECT_EQ(browser->Width(), 420);
  // Top was logged as 183.5 but reads back as 184, since the state holds whole pixels while the
  // log keeps the value as handed over.
  EXPECT_EQ(browser->Top(), 184);
  EXPECT_EQ(browser->LocationURL(), "about:blank");
  EXPECT_TRUE(browser->Visible());
  EXPECT_FALSE(browser->MenuBar());
  EXPECT_EQ(browser->Application(), browser);
}

TEST(FakeBrowserObject, RefusesWhatTheRealBrowserRefuses) {
  auto browser = std::make_shared<FakeBrowserObject>();
  // A valid height is set first so that the check for 400 can tell an unchanged value from the
  // initial 0.
  browser->setHeight(std::int16_t{400});
  // The two refusals come from different steps: "abc" fails while being converted to pixels, and
  // -1 converts but is then rejected as a size.
  EXPECT_EQ(errorOf([&] { browser->setHeight(std::string("abc")); }), platform::kErrTypeMismatch);
  EXPECT_EQ(errorOf([&] { browser->setHeight(std::int16_t{-1}); }), platform::kErrInvalidProperty);
  EXPECT_EQ(browser->Height(), 400);
  EXPECT_THAT(browser->calls, ElementsAre("Height 400", "Height abc", "Height -1"));
}

TEST(FakeBrowserObject, ScriptedFailureIsRecordedAndChangesNothing) {
  auto browser = std::make_shared<FakeBrowserObject>();
  browser->failCall("Navigate");
  // Overrides the default error number, which shows that each member keeps its own scripted error.
  browser->failCall("Visible", platform::kErrObjectGone);
  EXPECT_EQ(errorOf([&] { browser->Navigate("x.htm"); }), platform::kErrInvalidProperty);
  EXPECT_EQ(errorOf([&] { browser->setVisible(true); }), platform::kErrObjectGone);
  EXPECT_EQ(browser->LocationURL(), "");
  EXPECT_FALSE(browser->Visible());
  browser->clearFailures();
  browser->Navigate("x.htm");
  // The first two entries are the calls that threw. The third is the repeat that worked after the
  // failures were cleared.
  EXPECT_THAT(browser->calls, ElementsAre("Navigate x.htm", "Visible true", "Navigate x.htm"));
}

TEST(FakeBrowserObject, ClosedObjectFailsEveryCall) {
  auto browser = std::make_shared<FakeBrowserObject>();
  browser->close();
  // Seven entries are logged calls and three (Visible, LocationURL, Width) are plain reads. Reads
  // throw on a closed object as well but leave no entry, hence the 7 expected below.
  const std::function<void()> calls[] = {
      [&] { browser->Application(); },       [&] { browser->setVisible(true); },
      [&] { browser->Navigate("a"); },       [&] { browser->setWidth(std::int16_t{1}); },
      [&] { browser->setTop(1.5); },         [&] { browser->setMenuBar(true); },
      [&] { browser->setResizable(false); }, [&] { browser->Visible(); },
      [&] { browser->LocationURL(); },       [&] { browser->Width(); }};
  for (const auto& call : calls) {
    EXPECT_EQ(errorOf(call), platform::kErrObjectGone);
  }
  EXPECT_EQ(browser->calls.size(), 7u);
}

TEST(FakeAutomation, GetObjectFailsUnlessAnswered) {
  FakeAutomation automation;
  EXPECT_EQ(errorOf([&] { automation.GetObject("IE.Application"); }),
            platform::kErrCannotCreateObject);
  // Passing a FakeBrowserObject works because the answer is held as a base class pointer; the
  // comparison below checks that the same object comes back.
  auto running = std::make_shared<FakeBrowserObject>();
  automation.answerGetObject(running);
  EXPECT_EQ(automation.GetObject("IE.Application"), running);
  automation.answerGetObject(nullptr);
  EXPECT_EQ(errorOf([&] { automation.GetObject("IE.Application"); }),
            platform::kErrCannotCreateObject);
  EXPECT_THAT(automation.calls, ElementsAre("GetObject IE.Application", "GetObject IE.Application",
                                            "GetObject IE.Application"));
}

TEST(FakeAutomation, CreateObjectCountsAndCanFail) {
  FakeAutomation automation;
  auto first = automation.CreateObject("internetexplorer.application");
  EXPECT_EQ(automation.lastCreated(), first);
  // Refused for its class name, whereas the next failure uses a valid name and comes from the
  // script alone.
  EXPECT_EQ(errorOf([&] { automation.CreateObject("IE.Application"); }),
            platform::kErrCannotCreateObject);
  automation.failCreateObject();
  EXPECT_EQ(errorOf([&] { automation.CreateObject("InternetExplorer.Application"); }),
            platform::kErrCannotCreateObject);
  automation.failCreateObject(false);
  auto second = automation.CreateObject("InternetExplorer.Application");
  EXPECT_NE(second, first);
  // Four attempts were made and two succeeded, so the count is 4 while created holds 2 objects.
  EXPECT_EQ(automation.createCount(), 4);
  ASSERT_EQ(automation.created.size(), 2u);
  EXPECT_EQ(automation.lastCreated(), second);
  EXPECT_THAT(automation.calls, ElementsAre("CreateObject internetexplorer.application",
                                            "CreateObject IE.Application",
                                            "CreateObject InternetExplorer.Application",
                                            "CreateObject InternetExplorer.Application"));
}

}  // namespace
}  // namespace brisklet::fakes
