/*
 * Runs one launch check in several browser engines and turns the results into lines of text.
 * EnginesAsked settles the names, RunEngines fills one EngineRun for each, and Disagreements and
 * FeaturesLint then read those runs without launching anything. A run whose engine could not start
 * has a Failure and no Check, and both readers pass over it. They take their list of forms and
 * features from the first run that has a Check, matching forms by position and features by name.
 */
#include "cli/check/engine_runs.h"

#include <QThread>
#include <memory>

#include "engine/browsers/browser_harness.h"
#include "engine/browsers/browser_process.h"
#include "engine/browsers/chromium_driver.h"
#include "engine/browsers/firefox_driver.h"
#include "engine/browsers/webkit_driver.h"

namespace brisklet::cli {

namespace {

// Whether the browser an engine runs is on PATH (the engines this build has a driver for).
bool installed(const std::string& engine) {
  // An empty path from find counts as not installed. Firefox passes under either of two program
  // names, while webkit is looked up by its driver program, WebKitWebDriver.
  const auto onPath = [](const char* name) {
    return !engine::BrowserProcess::find(QString::fromLatin1(name)).isEmpty();
  };
  if (engine == "chromium") return onPath("chromium");
  if (engine == "firefox") return onPath("firefox-esr") || onPath("firefox");
  if (engine == "webkit") return onPath("WebKitWebDriver");
  // "qt" ends here too, which is why EnginesAsked puts it in the list itself.
  return false;
}

// Null for a name without a driver, "qt" included; runBrowser turns that into a Failure text.
std::unique_ptr<engine::BrowserDriver> driverFor(const std::string& engine) {
  if (engine == "chromium") return std::make_unique<engine::ChromiumDriver>();
  if (engine == "firefox") return std::make_unique<engine::FirefoxDriver>();
  if (engine == "webkit") return std::make_unique<engine::WebKitDriver>();
  return nullptr;
}

// Runs on a thread of its own, so the driver and the harness are both created, used and destroyed
// here and shared with no other engine. Each early return leaves Check empty, which is what makes
// EngineRun::Failed() true.
EngineRun runBrowser(const std::string& name, const generator::GenSettings& settings,
                     const std::vector<generator::LaunchMode>& forms, const std::string& policy) {
  EngineRun run;
  run.Name = name;
  const std::unique_ptr<engine::BrowserDriver> driver = driverFor(name);
  if (!driver) {
    run.Failure = name + ": not supported by this build";
    return run;
  }
  // The failure text is read before stop(), and stop() is called even when the start did not
  // succeed.
  if (!driver->start()) {
    run.Failure = driver->failure();
    driver->stop();
    return run;
  }
  engine::BrowserHarness harness(*driver);
  run.Check = RunEngineCheck(settings, forms, harness, policy);
  driver->stop();
  return run;
}

// Only the inner size joins the outcome, as in "popup window 300 x 400". The position is left out,
// so two windows that differ only in place do not count as a disagreement.
std::string sizeOf(const FormCheck& form) {
  if (!form.Got) return form.Outcome;
  return form.Outcome + " " + std::to_string(form.Got->InnerWidth) + " x " +
         std::to_string(form.Got->InnerHeight);
}

}  // namespace

const std::vector<std::string>& EngineNames() {
  // Built once, so the reference handed out stays valid. The order here is also the order in which
  // "all" lists the browsers.
  static const std::vector<std::string> names{"qt", "chromium", "firefox", "webkit"};
  return names;
}

std::vector<std::string> EnginesAsked(const std::string& value) {
  if (value == "all") {
    // Qt WebEngine needs no lookup, and installed() answers false for it, so the loop does not add
    // it twice.
    std::vector<std::string> found{"qt"};
    for (const std::string& name : EngineNames()) {
      if (installed(name)) found.push_back(name);
    }
    return found;
  }
  // A browser asked for by name is not looked up on PATH here; if it cannot start, its run says
  // so.
  for (const std::string& name : EngineNames()) {
    if (name == value) return {name};
  }
  return {};
}

std::vector<EngineRun> RunEngines(const std::vector<std::string>& engines,
                                  const generator::GenSettings& settings,
                                  const std::vector<generator::LaunchMode>& forms,
                                  const std::string& policy,
                                  const std::function<EngineCheck()>& runQt) {
  // Sized before any thread starts: each thread writes only its own element, and the vector never
  // reallocates under them. That also keeps the answers in the order named, whichever engine
  // finishes first.
  std::vector<EngineRun> runs(engines.size());
  std::vector<std::unique_ptr<QThread>> threads;
  for (std::size_t i = 0; i < engines.size(); ++i) {
    if (engines[i] == "qt") continue;
    // The index is copied because the loop changes it; the rest are references, valid because
    // every thread is waited for before this function returns.
    threads.emplace_back(QThread::create([&runs, &engines, &settings, &forms, &policy, i] {
      runs[i] = runBrowser(engines[i], settings, forms, policy);
    }));
    threads.back()->start();
  }
  // A second pass, so that the browsers are already under way while runQt holds the calling
  // thread.
  for (std::size_t i = 0; i < engines.size(); ++i) {
    if (engines[i] != "qt") continue;
    runs[i].Name = "qt";
    runs[i].Check = runQt();
  }
  // Must come before the return: the threads write into runs, and a QThread may not be destroyed
  // while it is still running.
  for (const auto& thread : threads) thread->wait();
  return runs;
}

std::vector<std::string> Disagreements(const std::vector<EngineRun>& runs) {
  std::vector<const EngineRun*> ran;
  for (const EngineRun& run : runs) {
    if (run.Check) ran.push_back(&run);
  }
  std::vector<std::string> lines;
  // With fewer than two reports there is nothing to compare.
  if (ran.size() < 2) return lines;
  // Builds the text for every engine but keeps it only if one differs from the first. With "tab
  // 800 x 600" from two engines and "blocked" from a third, all three appear in the line.
  const auto line = [&](const std::string& what, const auto& describe) {
    std::string text = what + ":";
    bool differ = false;
    const std::string first = describe(*ran.front()->Check);
    for (const EngineRun* run : ran) {
      const std::string seen = describe(*run->Check);
      differ = differ || seen != first;
      text += (run == ran.front() ? " " : "; ") + run->Name + " " + seen;
    }
    if (differ) lines.push_back(text);
  };
  const std::vector<FormCheck>& forms = ran.front()->Check->Forms;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    line(std::string(generator::LaunchNameFor(forms[i].Mode)), [i](const EngineCheck& check) {
      return i < check.Forms.size() ? sizeOf(check.Forms[i]) : std::string("not run");
    });
  }
  // "not passed" and "not judged" are compared like any other answer, so an engine that did not
  // judge a feature differs from one that did.
  for (const FeatureJudgement& feature : ran.front()->Check->Features) {
    line("feature " + feature.Feature, [&feature](const EngineCheck& check) {
      for (const FeatureJudgement& other : check.Features) {
        if (other.Feature != feature.Feature) continue;
        if (other.NotPassed) return std::string("not passed");
        return std::string(other.Ignored ? "ignored" : "made a difference");
      }
      return std::string("not judged");
    });
  }
  return lines;
}

namespace {

// "qt, chromium" for the engines whose check `holds`.
std::string enginesWhere(const std::vector<EngineRun>& runs,
                         const std::function<bool(const EngineCheck&)>& holds) {
  std::string names;
  for (const EngineRun& run : runs) {
    if (!run.Check || !holds(*run.Check)) continue;
    names += (names.empty() ? "" : ", ") + run.Name;
  }
  return names;
}

}  // namespace

std::vector<std::string> FeaturesLint(const std::vector<EngineRun>& runs,
                                      const generator::GenSettings& settings) {
  std::vector<std::string> lines;
  const EngineRun* first = nullptr;
  for (const EngineRun& run : runs) {
    if (run.Check && !first) first = &run;
  }
  if (!first) return lines;
  for (const FeatureJudgement& feature : first->Check->Features) {
    const std::string ignoring = enginesWhere(runs, [&feature](const EngineCheck& check) {
      for (const FeatureJudgement& other : check.Features) {
        // A feature the window.open call did not carry was never put to the engine, so it does not
        // count as ignored.
        if (other.Feature == feature.Feature) return other.Ignored && !other.NotPassed;
      }
      return false;
    });
    if (!ignoring.empty()) lines.push_back(feature.Feature + " is ignored by " + ignoring);
  }
  std::string bars;
  // Stays true only while every flag counted below is on. With location on and menubar off, bars
  // is "location" and the tab line names just that instead of saying every bar was ticked.
  bool everyBar = true;
  for (const generator::FlagSetting& flag : generator::FlagSettings()) {
    if (flag.Feature == nullptr) continue;
    const std::string name(flag.Name);
    if (name == "directories" || name == "dependent") continue;
    if (flag.of(settings)) {
      bars += (bars.empty() ? "" : ", ") + name;
    } else {
      everyBar = false;
    }
  }
  for (std::size_t i = 0; i < first->Check->Forms.size(); ++i) {
    const std::string form(generator::LaunchNameFor(first->Check->Forms[i].Mode));
    const auto outcome = [i](const std::string& wanted) {
      // Holds copies of the index and the text, so the predicate does not depend on this call's
      // arguments.
      return [i, wanted](const EngineCheck& check) {
        return i < check.Forms.size() && check.Forms[i].Outcome == wanted;
      };
    };
    const std::string tabs = enginesWhere(runs, outcome("tab"));
    if (!tabs.empty()) {
      lines.push_back(form + ": " + (everyBar ? "every bar ticked (" + bars + ")" : bars) + ": " +
                      tabs + " open a tab, not a popup window");
    }
    const std::string blocked = enginesWhere(runs, outcome("blocked"));
    if (!blocked.empty()) lines.push_back(form + " is blocked by " + blocked);
    const std::string never = enginesWhere(runs, outcome("not opened"));
    if (!never.empty()) lines.push_back(form + " never opens in " + never);
    if (!settings.Back) continue;
    // In Back, as each engine's pages measured their focus once the launch had settled.
    const auto focus = [i](bool popupHas, bool pageHas) {
      return [i, popupHas, pageHas](const EngineCheck& check) {
        if (i >= check.Forms.size()) return false;
        const engine::LaunchReport& report = check.Forms[i].Report;
        // Without both measurements nothing can be said about focus, so the engine appears in
        // neither line below. Only the first window is looked at.
        if (report.Windows.empty() || !report.Windows.front().Measured || !report.PageHasFocus)
          return false;
        return report.Windows.front().Measured->HasFocus == popupHas &&
               *report.PageHasFocus == pageHas;
      };
    };
    // A popup without the focus matches neither test, so an engine that kept it in back adds no
    // line.
    const std::string front = enginesWhere(runs, focus(true, false));
    if (!front.empty()) {
      lines.push_back(form + ": In Back is not honoured by " + front +
                      " (the popup has the focus, the page has lost it)");
    }
    const std::string both = enginesWhere(runs, focus(true, true));
    if (!both.empty()) {
      lines.push_back(form + ": In Back cannot be told in " + both +
                      " (the popup and the page both have the focus)");
    }
  }
  return lines;
}

}  // namespace brisklet::cli
