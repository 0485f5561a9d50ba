#include <gmock/gmock.h>
#include <signal.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "expected_instructions.h"
#include "generator/builtin_texts.h"
#include "generator_window_fixture.h"
#include "platform/qt/browser/browser_window.h"
#include "platform/qt/browser/qt_automation.h"
#include "platform/qt/browser/qt_browser_object.h"

// The demonstration browser's page renderer dies under the generator window (killed, or crashed
// by a page): the commands go on working on the real browser automation.
namespace brisklet::windows::generator {
namespace {

constexpr int kEngineWait = 30000;  // ms; the first page starts the engine's processes

enum class Death { Killed, CrashedByPage };
enum class Command { Generate, Reset, VisitSite };

struct RenderFault {
  std::string name;
  Death death;
  Command command;
};

class RenderProcessFaults : public GeneratorWindowTest,
                            public ::testing::WithParamInterface<RenderFault> {
 protected:
  void SetUp() override {
    const platform::Services withRealBrowser{forms,     messageBox, inputBox,   clipboard,
                                             popupMenu, screen,     app,        realAutomation,
                                             tooltips,  connection, checkRunner};
    window = std::make_unique<PopupGenerator>(withRealBrowser);
    window->Show();
  }

  void TearDown() override {
    window.reset();
    // The demonstration windows that were shown are the user's; this test closes them.
    std::vector<QPointer<platform::qt::BrowserWindow>> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* browser = dynamic_cast<platform::qt::BrowserWindow*>(top))
        shown.emplace_back(browser);
    }
    for (const auto& browser : shown) delete browser.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The page of the demonstration browser's window, once the event loop has handed it what
  // the window was told.
  QWebEnginePage* demoPage() {
    auto* browser = dynamic_cast<platform::qt::QtBrowserObject*>(window->demoBrowser().get());
    if (browser == nullptr) return nullptr;
    QCoreApplication::sendPostedEvents();
    platform::qt::BrowserWindow* browserWindow = browser->window();
    return browserWindow == nullptr ? nullptr : browserWindow->view()->page();
  }

  // Runs the event loop until the page has loaded something with a live renderer.
  static bool waitForRenderer(QWebEnginePage* page) {
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    return (loaded.count() > 0 || loaded.wait(kEngineWait)) && page->renderProcessPid() > 0;
  }

  void run(Command command) {
    switch (command) {
      case Command::Generate:
        // Generate stays locked after the first press until Reset: run again straight away.
        pressUnlocked("cmdBuildcode");
        break;
      case Command::Reset:
        press("cmdReset");
        break;
      case Command::VisitSite:
        press("cmdVisitSite");
        break;
    }
  }

  platform::qt::QtAutomation realAutomation;
};

TEST_P(RenderProcessFaults, CommandsAfterTheRendererDiedWriteTheirTextsAndLaterCallsWork) {
  const RenderFault& fault = GetParam();
  pressGenerate();
  QWebEnginePage* page = demoPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(waitForRenderer(page)) << "the demonstration page never loaded";
  const qint64 firstRenderer = page->renderProcessPid();

  QSignalSpy died(page, &QWebEnginePage::renderProcessTerminated);
  if (fault.death == Death::Killed) {
    ASSERT_EQ(::kill(static_cast<pid_t>(firstRenderer), SIGKILL), 0);
  } else {
    page->load(QUrl(QStringLiteral("chrome://crash")));
  }
  ASSERT_TRUE(died.count() > 0 || died.wait(kEngineWait)) << "the renderer did not die";
  EXPECT_NE(died.first().first().value<QWebEnginePage::RenderProcessTerminationStatus>(),
            QWebEnginePage::NormalTerminationStatus);

  // Every handler catches what the automation throws; anything else would end the program.
  EXPECT_NO_THROW(run(fault.command));
  switch (fault.command) {
    case Command::Generate:
      EXPECT_EQ(textBox("txtHTML").Text(), workedExampleScript());
      EXPECT_EQ(textBox("txtLaunchcode").Text(), defaultLink());
      EXPECT_FALSE(control("cmdBuildcode").Enabled());
      ASSERT_TRUE(waitForRenderer(demoPage())) << "the page did not load again";
      break;
    case Command::Reset:
      EXPECT_EQ(textBox("txtHTML").Text(), ExpectedInstructions());
      EXPECT_TRUE(control("cmdBuildcode").Enabled());
      break;
    case Command::VisitSite:
      EXPECT_EQ(window->demoBrowser()->LocationURL(),
                std::string(brisklet::generator::kSiteAddress));
      break;
  }
  EXPECT_THAT(messageBox.texts, ::testing::IsEmpty());

  // Later commands reach a browser with a renderer again.
  // Reset is locked again when the command was Reset.
  EXPECT_NO_THROW(pressUnlocked("cmdReset"));
  textBox("txtPopupURL").setText("about:blank#again");
  EXPECT_NO_THROW(pressGenerate());
  EXPECT_EQ(textBox("txtLaunchcode").Text(),
            "<a href=\"javascript:tovaPopup('about:blank#again','tovaWindow','300','400','',"
            "'front');\">Click Here</a>");
  QWebEnginePage* laterPage = demoPage();
  ASSERT_NE(laterPage, nullptr);
  ASSERT_TRUE(waitForRenderer(laterPage)) << "no page loads after the renderer died";
  EXPECT_EQ(laterPage->url(), QUrl(QStringLiteral("about:blank#again")));
  EXPECT_NE(laterPage->renderProcessPid(), firstRenderer);
  EXPECT_TRUE(window->demoBrowser()->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, RenderProcessFaults,
    ::testing::Values(RenderFault{"KilledThenGenerate", Death::Killed, Command::Generate},
                      RenderFault{"KilledThenReset", Death::Killed, Command::Reset},
                      RenderFault{"KilledThenVisitSite", Death::Killed, Command::VisitSite},
                      RenderFault{"CrashedThenGenerate", Death::CrashedByPage, Command::Generate},
                      RenderFault{"CrashedThenReset", Death::CrashedByPage, Command::Reset},
                      RenderFault{"CrashedThenVisitSite", Death::CrashedByPage,
                                  Command::VisitSite}),
    [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace brisklet::windows::generator
