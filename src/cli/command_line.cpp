/*
 * Turns the words of a command line into a GenRequest, or into an exit code with the text to
 * print. An Options object registers the options with CLI11, which checks single values and stores
 * them in the object's fields; count() then tells given options from absent ones. ParseCommandLine
 * works in stages: parsing, unexpected words, combinations that exclude each other, building the
 * request with its settings file, and last the rules that depend on the profile. The first stage
 * to fail ends the reading. The file may choose the profile, so that last stage cannot come
 * earlier.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "generator/popup_settings.h"
#include "generator/settings_file.h"

#ifndef BRISKLET_VERSION
#error "BRISKLET_VERSION must name the project's version"
#endif

namespace brisklet::cli {

namespace {

constexpr std::string_view kProgram = "brisklet-gen";

// What each option says in --help; the window's control it stands for in brackets.
const std::map<std::string_view, std::string_view> kTextHelp{
    {"function", "name of the script function (Function Name) [tovaPopup]"},
    {"name", "name of the popup window (PopUp Name) [tovaWindow]"},
    {"url", "address the popup shows (PopUp URL) [http://]"},
    {"width", "width of the popup (Width) [300]"},
    {"height", "height of the popup (Height) [400]"},
    {"top", "distance from the top of the screen (Top) [100]"},
    {"left", "distance from the left of the screen (Left) [100]"},
};

// Needs an entry for each flag setting that has no row in the generator's feature table;
// flagHelp() looks there first and comes here only when no row matches.
const std::map<std::string_view, std::string_view> kFlagHelp{
    {"fullscreen", "open the popup full screen (Full Screen)"},
    {"center", "centre the popup on the screen (Auto-Center)"},
    {"random", "put the popup at a random place (Random)"},
    {"back", "send the popup behind the page (In Back; In Front without it)"},
};

// The window features' flags say what the generator's feature table says of them.
std::string flagHelp(const generator::FlagSetting& flag) {
  for (const generator::WindowFeatureRow& row : generator::WindowFeatureRows()) {
    if (row.Keyword == flag.Name)
      return std::string(row.Help) + " (" + std::string(row.Caption) + ")";
  }
  // at() throws std::out_of_range for a flag described in neither table. The constructor of
  // Options calls this for each flag, so a new flag without help text stops even a plain run, not
  // just --help.
  return std::string(kFlagHelp.at(flag.Name));
}

// Takes a table whose entries have a Name and copies the names into the strings CLI::IsMember
// compares with. Building the accepted words from the table means a new row there is accepted here
// without another edit.
std::vector<std::string> namesOf(auto table) {
  std::vector<std::string> names;
  for (const auto& entry : table) names.emplace_back(entry.Name);
  return names;
}

// Gives two lines, for example "brisklet-gen: --format goes with --check" and then "Run
// 'brisklet-gen --help' for the options."
std::string usageError(const std::string& message) {
  return std::string(kProgram) + ": " + message + "\nRun '" + std::string(kProgram) +
         " --help' for the options.\n";
}

// The options of brisklet-gen on one CLI::App, with the values they read into.
class Options {
 public:
  Options()
      : app_(
            "Writes the script block and the launch snippet that open a popup browser "
            "window, exactly as the generator window of brisklet writes them.",
            std::string(kProgram)) {
    app_.set_version_flag("--version", std::string(kProgram) + " " + BRISKLET_VERSION);
    app_.get_formatter()->column_width(34);
    addSettings();
    addOutput();
  }

  CLI::App& app() { return app_; }

  // The request the parsed options make, a settings file read first.
  GenRequest request() const {
    // Starts from the defaults of GenRequest, lays the settings file over them and then the
    // options that were given. An unreadable file leaves this method as a SettingsFileError, which
    // ParseCommandLine turns into a usage error.
    GenRequest request;
    if (settingsFile_->count()) {
      request.Settings = generator::ReadSettingsFile(settingsPath_, request.Settings);
    }
    // With a width of 500 in the file, --width 640 gives 640, and without --width the 500 stays.
    // count() decides this rather than the value, so an option given an empty word still replaces
    // what the file says.
    for (const generator::TextSetting& text : generator::TextSettings()) {
      const auto& [option, value] = texts_.at(std::string(text.Name));
      if (option->count()) request.Settings.*text.Field = value;
    }
    // A flag on the command line only switches its setting on; one the file has switched on stays
    // on when the flag is absent.
    for (const generator::FlagSetting& flag : generator::FlagSettings()) {
      if (flagOptions_.at(std::string(flag.Name))->count()) flag.of(request.Settings) = true;
    }
    // The dereference relies on the IsMember check in addSettings(), which lets through only names
    // taken from LaunchNames().
    if (launchOption_->count()) request.Settings.Launch = *generator::LaunchModeNamed(launch_);
    if (profileOption_->count()) {
      request.Settings.Profile = *generator::OutputProfileNamed(profile_);
    }
    if (nonceOption_->count()) request.Settings.Nonce = nonce_;
    if (externalOption_->count()) request.ExternalPath = external_;
    if (cspOption_->count()) request.CheckPolicy = csp_;
    if (engineOption_->count()) request.CheckEngine = engine_;

    // --closer alone chooses closer output. An --emit given as well is applied after it, but
    // conflict() has already refused the pairs that disagree, so the order changes nothing for a
    // request that gets this far.
    if (closerOption_->count()) {
      request.Emit = EmitChoice::Closer;
      request.Closer = *CloserKindNamed(closer_);
    }
    if (emitOption_->count()) request.Emit = emitChoice();
    // Passed on as typed, number or not. CloserSnippet expects text that JudgeSeconds has
    // accepted, so whoever uses the request has to judge it first.
    if (secondsOption_->count()) request.Seconds = seconds_;
    if (outputOption_->count()) request.OutputPath = output_;
    request.LineFeeds = lf_;
    request.PrintSettings = printSettings_;
    // Must follow the handling of the settings file and --launch, because a bare --check runs the
    // launch form they settled on. The forms cannot come back empty here, as conflict() has
    // refused a list that does not parse.
    if (checkOption_->count()) {
      request.CheckForms = checkForms(request.Settings.Launch);
      if (formatOption_->count()) request.CheckFormat = format_;
    }
    return request;
  }

  // Options of the modern code given for the classic code, whichever of the command line and
  // the settings file chose the profile; empty when there is none. A settings file's nonce is
  // only unused with the classic code.
  std::string profileConflict(const GenRequest& request) const {
    if (request.Settings.Profile == generator::OutputProfile::Modern) return {};
    if (nonceOption_->count()) return "--nonce goes with --profile modern";
    if (externalOption_->count()) return "--external goes with --profile modern";
    return {};
  }

  // Combinations that cannot mean anything; empty when there is none.
  std::string conflict() const {
    // True for --emit closer, and for --closer without any --emit. With --emit closer alone,
    // closer_ stays empty and the request keeps its default, Link.
    const bool closerOutput = emitOption_->count() ? emit_ == "closer" : closerOption_->count() > 0;
    // Steps aside when --check is given, so that the message about --check below is the one shown.
    if (closerOption_->count() && !closerOutput && !checkOption_->count()) {
      return "--closer goes with --emit closer";
    }
    // The kind has to be spelled out: --emit closer --seconds 5 is refused too, since closer_ is
    // then empty and the closer would be a link.
    if (secondsOption_->count() && !(closerOutput && closer_ == "timer")) {
      return "--seconds goes with --closer timer";
    }
    if (checkOption_->count()) {
      // The settings options, --launch, --profile and --nonce are not in this list, as they shape
      // the code being checked. --external is refused further down.
      for (const CLI::Option* other :
           {emitOption_, closerOption_, secondsOption_, outputOption_, lfOption_, printOption_}) {
        if (other->count()) {
          return "--check writes no code, so it takes no --emit, --closer, --seconds, --output, "
                 "--lf or --print-settings";
        }
      }
      // Only the success of the parse matters here. The launch form passed in is a placeholder
      // that comes back when --check has no value; request() asks again with the real one.
      if (!checkForms(generator::LaunchMode::StandardLink)) {
        return "--check: \"" + checkValue_ +
               "\" is not a list of launch forms (link, button, onload, onunload) or all";
      }
    } else if (formatOption_->count()) {
      return "--format goes with --check";
    } else if (cspOption_->count()) {
      return "--csp goes with --check";
    } else if (engineOption_->count()) {
      return "--engine goes with --check";
    }
    if (externalOption_->count() && nonceOption_->count()) {
      return "--external writes the script to a file of its own, which takes no --nonce";
    }
    if (externalOption_->count() && (checkOption_->count() || printOption_->count())) {
      return "--external goes with the code's output, not with --check or --print-settings";
    }
    return {};
  }

 private:
  void addSettings() {
    settingsFile_ = app_.add_option("--settings", settingsPath_,
                                    "read the settings from a JSON file; options given here "
                                    "win over it")
                        ->type_name("FILE");
    // Help texts come from kTextHelp through at(), so a new text setting needs an entry there or
    // the constructor throws.
    for (const generator::TextSetting& text : generator::TextSettings()) {
      // CLI11 keeps a reference to value and writes to it during parse(). A std::map never moves
      // its nodes, so the reference holds while later settings are added; a container that
      // relocates its elements would break it.
      auto& [option, value] = texts_[std::string(text.Name)];
      option = app_.add_option("--" + std::string(text.Name), value,
                               std::string(kTextHelp.at(text.Name)))
                   ->type_name("TEXT");
    }
    for (const generator::FlagSetting& flag : generator::FlagSettings()) {
      flagOptions_[std::string(flag.Name)] =
          app_.add_flag("--" + std::string(flag.Name))->description(flagHelp(flag));
    }
    launchOption_ = app_.add_option("--launch", launch_, "how the page starts the popup [link]")
                        ->type_name("FORM")
                        ->check(CLI::IsMember(namesOf(generator::LaunchNames())));
    // Both words must be names OutputProfileNamed knows, since request() dereferences its answer.
    profileOption_ = app_.add_option("--profile", profile_,
                                     "the window's classic code, or modern code that runs under a "
                                     "strict Content-Security-Policy [classic]")
                         ->type_name("PROFILE")
                         ->check(CLI::IsMember({"classic", "modern"}));
    nonceOption_ = app_.add_option("--nonce", nonce_,
                                   "the page's CSP nonce for the modern inline script [NONCE, a "
                                   "mark to replace]")
                       ->type_name("VALUE");
  }

  void addOutput() {
    emitOption_ = app_.add_option("--emit", emit_,
                                  "what to write: the script block, the launch snippet, both "
                                  "(script first), or a closer [both]")
                      ->type_name("WHAT")
                      ->check(CLI::IsMember({"script", "launch", "both", "closer"}));
    closerOption_ = app_.add_option("--closer", closer_,
                                    "the closer snippet to write (implies --emit closer) [link]")
                        ->type_name("KIND")
                        ->check(CLI::IsMember(namesOf(CloserNames())));
    secondsOption_ = app_.add_option("--seconds", seconds_,
                                     "seconds the popup stays open, for --closer timer [12]")
                         ->type_name("N");
    outputOption_ = app_.add_option("-o,--output", output_,
                                    "write to FILE (whole or not at all) instead of "
                                    "standard output")
                        ->type_name("FILE");
    lfOption_ = app_.add_flag("--lf", lf_, "end lines with LF instead of CR LF");
    externalOption_ = app_.add_option("--external", external_,
                                      "modern profile: write the script to FILE, served by the "
                                      "site itself, and refer to it by its name in the output")
                          ->type_name("FILE");
    printOption_ = app_.add_flag("--print-settings", printSettings_,
                                 "write the settings as a JSON file for --settings instead of "
                                 "the code");
    // The value is optional: a bare --check counts as given and leaves checkValue_ empty. A comma
    // list cannot be checked by IsMember, so conflict() judges it with checkForms().
    checkOption_ = app_.add_option("--check", checkValue_,
                                   "run the code in a browser engine instead of writing it and "
                                   "report what the engine did, for the --launch form or for "
                                   "FORMS (a comma list, or all)")
                       ->expected(0, 1)
                       ->type_name("[FORMS]");
    formatOption_ = app_.add_option("--format", format_, "report of --check as text or json [text]")
                        ->type_name("FORMAT")
                        ->check(CLI::IsMember({"text", "json"}));
    cspOption_ = app_.add_option("--csp", csp_,
                                 "--check: serve the page with this Content-Security-Policy and "
                                 "report what it blocks")
                     ->type_name("POLICY");
    engineOption_ = app_.add_option("--engine", engine_,
                                    "--check: run the code in Qt WebEngine (qt), in the browser "
                                    "chromium, firefox or webkit, or in all of those installed "
                                    "[qt]")
                        ->type_name("ENGINE")
                        ->check(CLI::IsMember({"qt", "chromium", "firefox", "webkit", "all"}));
  }

  // The forms --check names: the --launch form when it names none.
  std::optional<std::vector<generator::LaunchMode>> checkForms(generator::LaunchMode launch) const {
    if (checkValue_.empty()) return std::vector<generator::LaunchMode>{launch};
    std::vector<generator::LaunchMode> forms;
    if (checkValue_ == "all") {
      for (const generator::LaunchName& name : generator::LaunchNames()) forms.push_back(name.Mode);
      return forms;
    }
    // Keeps the order given and drops repeats: "button,link,button" gives button, then link. One
    // unknown name rejects the whole list. A comma at the end is harmless, because getline finds
    // nothing after it.
    std::stringstream names(checkValue_);
    std::string name;
    while (std::getline(names, name, ',')) {
      const auto mode = generator::LaunchModeNamed(name);
      if (!mode) return std::nullopt;
      if (std::find(forms.begin(), forms.end(), *mode) == forms.end()) forms.push_back(*mode);
    }
    if (forms.empty()) return std::nullopt;
    return forms;
  }

  EmitChoice emitChoice() const {
    if (emit_ == "script") return EmitChoice::Script;
    if (emit_ == "launch") return EmitChoice::Launch;
    if (emit_ == "closer") return EmitChoice::Closer;
    // Only "both" is left at this point, as IsMember admits four words and the other three have
    // returned.
    return EmitChoice::Both;
  }

  // Owns the options that the CLI::Option pointers below refer to, and writes into the fields
  // beside them while parsing, so those fields must stay in place as long as it is used.
  CLI::App app_;
  std::string settingsPath_;
  CLI::Option* settingsFile_ = nullptr;
  std::map<std::string, std::pair<CLI::Option*, std::string>> texts_;
  std::map<std::string, CLI::Option*> flagOptions_;
  std::string launch_;
  CLI::Option* launchOption_ = nullptr;
  std::string emit_;
  CLI::Option* emitOption_ = nullptr;
  std::string closer_;
  CLI::Option* closerOption_ = nullptr;
  std::string seconds_;
  CLI::Option* secondsOption_ = nullptr;
  std::string output_;
  CLI::Option* outputOption_ = nullptr;
  bool lf_ = false;
  CLI::Option* lfOption_ = nullptr;
  bool printSettings_ = false;
  CLI::Option* printOption_ = nullptr;
  std::string checkValue_;
  CLI::Option* checkOption_ = nullptr;
  std::string format_;
  CLI::Option* formatOption_ = nullptr;
  std::string profile_;
  CLI::Option* profileOption_ = nullptr;
  std::string nonce_;
  CLI::Option* nonceOption_ = nullptr;
  std::string external_;
  CLI::Option* externalOption_ = nullptr;
  std::string csp_;
  std::string engine_;
  CLI::Option* engineOption_ = nullptr;
  CLI::Option* cspOption_ = nullptr;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  ParsedCommandLine parsed;
  // CLI11's parse() for a vector takes words from the back and alters the vector, so it gets a
  // reversed copy.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  // CLI11 (2.1) would name the words it did not expect last to first; they are named here in
  // the order given.
  options.app().allow_extras();
  try {
    options.app().parse(reversed);
  } catch (const CLI::ParseError& error) {
    std::ostringstream out;
    std::ostringstream err;
    // CLI11 reports --help and --version as exceptions with exit code 0, and exit() writes their
    // text to the stream given. Real errors get this program's own wording and exit code instead
    // of CLI11's.
    if (error.get_exit_code() == 0) {
      options.app().exit(error, out, err);
      parsed.ExitCode = kExitOk;
      parsed.Out = out.str();
      parsed.Err = err.str();
    } else {
      parsed.ExitCode = kExitUsage;
      parsed.Err = usageError(error.what());
    }
    return parsed;
  }
  if (const std::vector<std::string> extras = options.app().remaining(); !extras.empty()) {
    std::string words;
    for (const std::string& word : extras) words += (words.empty() ? "" : " ") + word;
    parsed.ExitCode = kExitUsage;
    parsed.Err =
        usageError(extras.size() == 1 ? "The following argument was not expected: " + words
                                      : "The following arguments were not expected: " + words);
    return parsed;
  }
  // Comes before request(), so a command line that makes no sense is refused without opening the
  // settings file.
  if (const std::string conflict = options.conflict(); !conflict.empty()) {
    parsed.ExitCode = kExitUsage;
    parsed.Err = usageError(conflict);
    return parsed;
  }
  try {
    parsed.Request = options.request();
  } catch (const generator::SettingsFileError& error) {
    parsed.ExitCode = kExitUsage;
    parsed.Err = usageError(error.what());
    return parsed;
  }
  if (const std::string conflict = options.profileConflict(*parsed.Request); !conflict.empty()) {
    // A caller must not find a request beside a usage error, so the one already built is dropped.
    parsed.Request.reset();
    parsed.ExitCode = kExitUsage;
    parsed.Err = usageError(conflict);
  }
  return parsed;
}

// Nothing is parsed here, so the text depends only on the registered options.
std::string HelpText() {
  Options options;
  return options.app().help();
}

}  // namespace brisklet::cli
