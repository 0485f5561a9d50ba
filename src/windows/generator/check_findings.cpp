/*
 * Turns the JSON of a browser check into CheckFindings, and those into a plain-text report.
 * ReadCheckFindings takes either a report with an engines array or a single engine's report with
 * forms at the top, and brings both to one structure, so the later functions need not know which
 * came in. Reading is lenient: below the top level, a field that is missing or of the wrong type
 * becomes an empty string or list. CheckFindingsText lays the result out and ends with the
 * browsers that could still be added, which it gets by comparing the engines with the kBrowsers
 * table.
 */
#include "windows/generator/check_findings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brisklet::windows::generator {
namespace {

using Json = nlohmann::json;

struct Browser {
  const char* engine;
  const char* title;
  const char* package;  // Debian's
};

// The order here is the order in which missing browsers and their packages are listed. Qt
// WebEngine has no row, so it is not reported as missing, and EngineTitle names it separately.
constexpr Browser kBrowsers[] = {{"chromium", "Chromium", "chromium"},
                                 {"firefox", "Firefox", "firefox-esr"},
                                 {"webkit", "WebKit", "webkit2gtk-driver"}};

std::string text(const Json& object, const char* key) {
  const auto found = object.find(key);
  // The type is tested first because get<std::string>() throws on a value of another type; a null
  // or a number therefore reads as "".
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

std::vector<std::string> lines(const Json& object, const char* key) {
  std::vector<std::string> out;
  const auto found = object.find(key);
  if (found == object.end() || !found->is_array()) return out;
  for (const Json& line : *found) {
    if (line.is_string()) out.push_back(line.get<std::string>());
  }
  return out;
}

// "300 x 400" from {width, height}, numbers or texts; "" when either is missing.
std::string sizeOf(const Json& object) {
  // A form without the key arrives here as null, the default engineOf passes, and gives "" as
  // well.
  if (!object.is_object()) return {};
  const auto part = [&object](const char* key) -> std::string {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    // Only whole numbers pass: a width of 300.5 fails both tests, counts as missing and empties
    // the whole size.
    if (found->is_number_integer()) return std::to_string(found->get<long long>());
    if (found->is_string()) return found->get<std::string>();
    return {};
  };
  const std::string width = part("width");
  const std::string height = part("height");
  if (width.empty() || height.empty()) return {};
  return width + " x " + height;
}

// Keeps the forms in the report's order, because CheckFindingsText matches the engines' forms by
// position. The failure field is left for the caller to fill.
EngineFindings engineOf(const std::string& name, const Json& report) {
  EngineFindings engine{.name = name};
  const auto forms = report.find("forms");
  if (forms == report.end() || !forms->is_array()) return engine;
  for (const Json& form : *forms) {
    if (!form.is_object()) continue;
    FormFinding finding{.launch = text(form, "launch"),
                        .trigger = text(form, "trigger"),
                        .outcome = text(form, "outcome"),
                        .asked = sizeOf(form.value("asked", Json())),
                        .got = sizeOf(form.value("got", Json()))};
    for (const std::string& error : lines(form, "script_errors")) {
      finding.scriptErrors.push_back("script error: " + error);
    }
    for (const std::string& error : lines(form, "popup_script_errors")) {
      finding.scriptErrors.push_back("script error in the popup: " + error);
    }
    engine.forms.push_back(std::move(finding));
  }
  return engine;
}

std::string padded(std::string name, std::size_t width) {
  // Names already at the width or beyond stay uncut; "qt" padded to 8 gains six spaces.
  if (name.size() < width) name.append(width - name.size(), ' ');
  return name;
}

}  // namespace

std::optional<CheckFindings> ReadCheckFindings(const std::string& json) {
  // With false as the third argument the parser does not throw: malformed or truncated text comes
  // back as a discarded value, tested next.
  const Json report = Json::parse(json, nullptr, false);
  if (report.is_discarded() || !report.is_object()) return std::nullopt;
  CheckFindings findings;
  const auto engines = report.find("engines");
  // An empty array still counts as a report, one without engines; nullopt is left for objects that
  // have neither an engines array nor forms.
  if (engines != report.end() && engines->is_array()) {
    for (const Json& engine : *engines) {
      if (!engine.is_object()) continue;
      const auto inner = engine.find("report");
      EngineFindings found = inner != engine.end() && inner->is_object()
                                 ? engineOf(text(engine, "name"), *inner)
                                 : EngineFindings{.name = text(engine, "name")};
      // Read from the outer object, beside "report" and not inside it, so an engine that has no
      // report still carries its reason.
      found.failure = text(engine, "failure");
      findings.engines.push_back(std::move(found));
    }
  } else if (report.contains("forms")) {
    // One engine's report: brisklet-gen names no engine in it but Qt WebEngine's own.
    findings.engines.push_back(engineOf("qt", report));
  } else {
    return std::nullopt;
  }
  findings.disagreements = lines(report, "disagreements");
  findings.lint = lines(report, "lint");
  return findings;
}

std::vector<std::string> MissingBrowsers(const CheckFindings& findings) {
  std::vector<std::string> missing;
  for (const Browser& browser : kBrowsers) {
    // An engine that is listed but failed counts as checked here, so it is reported with its
    // failure and not as missing too.
    const bool checked = std::any_of(
        findings.engines.begin(), findings.engines.end(),
        [&browser](const EngineFindings& engine) { return engine.name == browser.engine; });
    if (!checked) missing.emplace_back(browser.engine);
  }
  return missing;
}

std::string InstallCommand(const std::vector<std::string>& browsers) {
  std::string command = "sudo apt install";
  // Walking the table and not the argument keeps the packages in table order, adds each once even
  // if a name is repeated, and passes over names the table lacks.
  for (const Browser& browser : kBrowsers) {
    if (std::find(browsers.begin(), browsers.end(), browser.engine) != browsers.end()) {
      command += std::string(" ") + browser.package;
    }
  }
  return command;
}

std::string EngineTitle(const std::string& name) {
  if (name == "qt") return "Qt WebEngine";
  for (const Browser& browser : kBrowsers) {
    if (name == browser.engine) return browser.title;
  }
  return name;
}

std::string EngineTitles(const std::vector<std::string>& names) {
  std::string titles;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For three names, i = 1 adds ", " and i = 2, the last, adds " and "; a single name gets no
    // separator.
    if (i > 0) titles += i + 1 == names.size() ? " and " : ", ";
    titles += EngineTitle(names[i]);
  }
  return titles;
}

std::string CheckFindingsText(const CheckFindings& findings) {
  std::string out;
  std::size_t width = 0;
  // These point into findings.engines, which stays unchanged during the call. Failed engines are
  // left out, so they neither get rows nor widen the name column.
  std::vector<const EngineFindings*> ran;
  for (const EngineFindings& engine : findings.engines) {
    if (!engine.failure.empty()) {
      out += "Engine " + engine.name + " could not run: " + engine.failure + "\n";
      continue;
    }
    ran.push_back(&engine);
    width = std::max(width, engine.name.size());
  }
  // The forms in the order the first engine ran them; every engine runs the same ones.
  if (!ran.empty()) {
    for (std::size_t i = 0; i < ran.front()->forms.size(); ++i) {
      const FormFinding& form = ran.front()->forms[i];
      out += "Launch form " + form.launch + " (" + form.trigger + ")" +
             (form.asked.empty() ? "" : ", asked " + form.asked) + ":\n";
      for (const EngineFindings* engine : ran) {
        // An engine with fewer forms than the first has no row here; without this test the index
        // would run past its list.
        if (i >= engine->forms.size()) continue;
        const FormFinding& seen = engine->forms[i];
        out += "  " + padded(engine->name, width) + "  " + seen.outcome +
               (seen.got.empty() ? "" : ", the window got " + seen.got) + "\n";
        // Errors sit two columns right of the outcome: with a width of 8, the outcome follows 12
        // characters and the error 14.
        for (const std::string& error : seen.scriptErrors) {
          out += "  " + std::string(width, ' ') + "    " + error + "\n";
        }
      }
    }
  }
  // Agreement needs at least two engines that ran; a lone engine has nothing to be compared with.
  if (ran.size() > 1 && findings.disagreements.empty()) {
    out += "The engines agree on every form and feature.\n";
  }
  if (!findings.disagreements.empty()) out += "Where the engines disagree:\n";
  for (const std::string& line : findings.disagreements) out += "  " + line + "\n";
  if (!findings.lint.empty()) out += "What these settings meet in today's engines:\n";
  for (const std::string& line : findings.lint) out += "  " + line + "\n";
  const std::vector<std::string> missing = MissingBrowsers(findings);
  if (!missing.empty()) {
    out += "Not installed here: " + EngineTitles(missing) + ". To check in " +
           (missing.size() == 1 ? "it" : "them") + " too: " + InstallCommand(missing) + "\n";
  }
  return out;
}

}  // namespace brisklet::windows::generator
