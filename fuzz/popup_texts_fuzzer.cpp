// The generator's path from the window to the two texts, with any bytes in every box: the empty
// box refill, the name checks, the reading of the record, the script and the launch snippet.
//
// Input: the seven boxes (function name, window name, address, width, height, top, left) and a
// switch field, cut at NUL bytes. Switch byte 0: bit 0 full screen, 1 auto centre, 2 random,
// 3 "In Back", 4 location setting "no"; byte 1: the eight feature boxes in table order;
// byte 2: bits 0-3 the launch-mode menu marks, bits 4-5 the launch mode of the raw record.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fake_popup_form.h"
#include "fuzz_support.h"
#include "generator/form_reading.h"
#include "generator/launch_code.h"
#include "generator/launch_mode.h"
#include "generator/modern_profile.h"
#include "generator/name_checks.h"
#include "generator/popup_script.h"
#include "generator/popup_settings.h"
#include "generator/script_text.h"

namespace brisklet::fuzz {
namespace {

using generator::LaunchMode;
using generator::PopupSettings;

// The order in which SplitFields' pieces are read. kSwitches comes right after the seven boxes, so
// it is also their count, and the loops from kWidth up to kSwitches cover just the two sizes and
// two positions. An entry added or moved here changes those ranges and the meaning of stored
// inputs.
enum Field { kName, kWindow, kUrl, kWidth, kHeight, kTop, kLeft, kSwitches, kFieldCount };

// Indexed by the local Field, so its order must match that enum from kName to kLeft.
constexpr generator::Field kBoxes[] = {generator::Field::FunctionName, generator::Field::WindowName,
                                       generator::Field::PopupUrl,     generator::Field::Width,
                                       generator::Field::Height,       generator::Field::Top,
                                       generator::Field::Left};

// readSwitches fills this by position, so the order of the members must stay that of its list.
struct Switches {
  bool fullScreen, autoCenter, random, inBack, locationNo;
  std::uint8_t features, menuMarks;
  LaunchMode rawMode;
};

Switches readSwitches(std::string_view bytes) {
  // A byte missing from a short or empty field reads as 0, which leaves its switches off.
  const auto at = [&](std::size_t i) -> std::uint8_t {
    return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
  };
  // Byte 2 is split in two: 0x25 gives menuMarks 5 (first and third menu items) and rawMode 2. The
  // mask with 3 keeps the cast within 0 to 3.
  return {(at(0) & 1) != 0,
          (at(0) & 2) != 0,
          (at(0) & 4) != 0,
          (at(0) & 8) != 0,
          (at(0) & 16) != 0,
          at(1),
          static_cast<std::uint8_t>(at(2) & 0x0f),
          static_cast<LaunchMode>((at(2) >> 4) & 3)};
}

bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Takes off the space character alone; a tab stays. A text of nothing but spaces becomes empty.
std::string trimmedOfSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// An empty name passes here, so throughTheChecks tests the function name for emptiness apart.
bool isValidName(std::string_view name) {
  return name.find_first_of(generator::kInvalidNameChars) == std::string_view::npos;
}

// Rebuilds the feature list from the table rows, to be compared with what BuildPopupScript writes.
std::string expectedFeatureList(const PopupSettings& settings, std::string_view location) {
  // Full screen replaces the whole list, so neither the feature flags nor the location setting
  // show in it.
  if (settings.UseFullScreen) return ",fullscreen";
  std::string list;
  for (const generator::WindowFeatureRow& row : generator::WindowFeatureRows()) {
    list += "," + std::string(row.Keyword) + "=";
    // The location row is known by its member pointer. It takes its value from the separate
    // location setting, whatever its own flag says.
    list += row.Flag == &generator::WindowFeatures::Location
                ? location
                : generator::FeatureValue(settings.Features.*row.Flag);
  }
  return list;
}

// Builds the expected pieces from the record and looks for them in two passes: anywhere in the
// script for any record, then at their exact lines when no typed text can shift the lines.
void checkScript(const PopupSettings& s, std::string_view location) {
  const std::string script = generator::BuildPopupScript(s, location);
  const std::string& name = s.FunctionName;
  const std::string window = name + "Window";
  const std::string declaration = " var " + window + "=null;";
  const std::string header = "function " + name + "(mypage,myname,w,h,pos,infocus){";
  const std::string position =
      "else if((pos!='center' && pos!='random') || pos==null){LeftPosition=" + s.LeftText +
      ";TopPosition=" + s.TopText + ";}settings=";
  const std::string features = "+ LeftPosition + '" + expectedFeatureList(s, location) + "';";
  const std::string open = window + "=window.open('',myname,settings);";
  // Not searched for on its own: it is part of the focus piece below.
  const std::string load = window + ".location='" + generator::ScriptStringText(s.PopupUrl) + "';";
  // In front, the window is focused and then loaded. In back, it is blurred both before and after
  // the load, so the order of the calls is part of what is checked.
  const std::string focus = "if(infocus=='" + std::string(generator::FocusMode(s)) + "'){" +
                            (s.FocusFront ? window + ".focus();" + load
                                          : window + ".blur();" + load + window + ".blur();") +
                            "}";

  Require(script.starts_with("<script language='javascript'>\r\n<!--\r\n"), "script opening");
  Require(script.ends_with("\r\n}\r\n//-->\r\n</script>"), "script closing");
  for (const std::string& piece : {declaration, header, position, features, open, focus}) {
    Require(contains(script, piece), "script carries every typed text unchanged");
  }

  // The address is escaped; only the texts the checks refuse can still break a line.
  if (HasLineBreak(name) || HasLineBreak(s.TopText) || HasLineBreak(s.LeftText)) return;
  const std::vector<std::string_view> lines = SplitCrLf(script);
  Require(lines.size() == 23, "script has 23 lines when no field holds a line break");
  // Splitting takes out the CR LF pairs, so a CR or LF still inside a piece stood alone.
  for (std::string_view line : lines) Require(!HasLineBreak(line), "no stray CR or LF");
  Require(lines[9] == declaration, "line 10 declares the window variable");
  Require(lines[10] == header, "line 11 opens the function");
  Require(
      lines[17] ==
          position + "'width='+ w + ',height='+ h + ',top=' + TopPosition + ',left=' " + features,
      "line 18 holds the position and the features");
  Require(lines[18] == open, "line 19 opens the window");
  Require(lines[19] == focus, "line 20 sets the focus and loads the page");
}

// Compares the whole snippet, not pieces of it, so an extra or missing character anywhere fails.
void checkLaunchCode(const PopupSettings& s) {
  const std::string code = generator::BuildLaunchCode(s);
  // The arguments follow the parameters of the script's function: mypage, myname, w, h, pos,
  // infocus. The address goes through SnippetStringText; the other typed texts are expected just
  // as they are.
  const std::string call = s.FunctionName + "('" + generator::SnippetStringText(s.PopupUrl) +
                           "','" + s.WindowName + "','" + s.WidthText + "','" + s.HeightText +
                           "','" + std::string(generator::PositionMode(s)) + "','" +
                           std::string(generator::FocusMode(s)) + "');";
  // Stays empty for a mode without a case, so a new mode needs its frame added here.
  std::string expected;
  switch (s.Mode) {
    case LaunchMode::StandardLink:
      expected = "<a href=\"javascript:" + call + "\">Click Here</a>";
      break;
    case LaunchMode::ButtonClick:
      expected = "<input type='button'name='B1'value='Popup'onClick=\"" + call + "\">";
      break;
    case LaunchMode::OnLoad:
      expected = "<body onLoad=\"" + call + "\">";
      break;
    case LaunchMode::OnUnload:
      expected = "<body onUnload=\"" + call + "\">";
      break;
  }
  Require(code == expected, "snippet is its mode's frame around the call with the typed texts");
  // The address is left out on purpose: a line break typed there must not reach the snippet. Top
  // and left are not part of the call.
  const bool typedBreak = HasLineBreak(s.FunctionName) || HasLineBreak(s.WindowName) ||
                          HasLineBreak(s.WidthText) || HasLineBreak(s.HeightText);
  Require(typedBreak || !HasLineBreak(code), "snippet has no line break unless a field does");
}

void checkTexts(const PopupSettings& settings, const Switches& sw) {
  checkScript(settings, sw.locationNo ? "no" : "yes");
  checkLaunchCode(settings);
}

void fillForm(generator::fakes::FakePopupForm& form, const std::vector<std::string>& fields,
              const Switches& sw) {
  // Typed texts go in first, empty ones too; the refill is left to throughTheChecks.
  for (int box = kName; box < kSwitches; ++box) form.setText(kBoxes[box], fields[box]);
  if (sw.fullScreen) form.tick(generator::Option::FullScreen);
  if (sw.autoCenter) form.tick(generator::Option::AutoCenter);
  if (sw.random) form.tick(generator::Option::Random);
  if (sw.inBack) form.selectBack();
  std::size_t bit = 0;
  for (const generator::WindowFeatureRow& row : generator::WindowFeatureRows()) {
    // The bit moves on for each row, ticked or not, so bit n always belongs to row n of the table.
    // checkFeatures counts the same way.
    if ((sw.features >> bit++) & 1) form.tick(row.Box);
  }
  // Several items can be marked at once, or none; expectedMode says what either must give.
  std::vector<LaunchMode> marks;
  bit = 0;
  for (const generator::LaunchModeItem& item : generator::LaunchModeItems()) {
    if ((sw.menuMarks >> bit++) & 1) marks.push_back(item.Mode);
  }
  form.checkOnly(marks);
}

// The lowest set bit wins, in the item order fillForm used: menuMarks 6 marks the second and third
// items and gives the second one's mode. With no mark the mode is StandardLink.
LaunchMode expectedMode(const Switches& sw) {
  std::size_t bit = 0;
  for (const generator::LaunchModeItem& item : generator::LaunchModeItems()) {
    if ((sw.menuMarks >> bit++) & 1) return item.Mode;
  }
  return LaunchMode::StandardLink;
}

void checkFeatures(const PopupSettings& settings, const Switches& sw) {
  std::size_t bit = 0;
  for (const generator::WindowFeatureRow& row : generator::WindowFeatureRows()) {
    // fillForm ticked the box through row.Box and the record is read through row.Flag, so this
    // fails when a box ends up in another row's flag.
    Require(settings.Features.*row.Flag == (((sw.features >> bit++) & 1) != 0),
            "each feature box reads into its flag");
  }
}

// What Generate does with the window, from the refill to the texts.
void throughTheChecks(const std::vector<std::string>& fields, const Switches& sw) {
  generator::fakes::FakePopupForm form;
  fillForm(form, fields, sw);
  // The texts expected in the record. The size and position entries are replaced below by what the
  // boxes hold after the refill.
  std::vector<std::string> boxes(fields.begin(), fields.begin() + kSwitches);
  // The refill has to come before the checks, since an empty size or position box is to be judged
  // by its default text.
  for (const generator::EmptyBoxDefault& fill : generator::EmptyBoxDefaults()) {
    if (form.text(fill.Box).empty()) form.setText(fill.Box, std::string(fill.Text));
  }
  for (int box = kWidth; box < kSwitches; ++box) {
    Require(!form.text(kBoxes[box]).empty(), "no size or position box stays empty");
    if (!fields[box].empty()) Require(form.text(kBoxes[box]) == fields[box], "typed size kept");
    boxes[box] = form.text(kBoxes[box]);
  }

  const std::string& name = fields[kName];
  // The expected window name loses its outer spaces; a space left inside it is a reason to refuse.
  // The function name is compared untrimmed.
  const std::string window = trimmedOfSpaces(fields[kWindow]);
  bool numbers = true;
  for (int box = kWidth; box < kSwitches; ++box) {
    numbers = numbers && generator::IsNumberText(boxes[box]);
  }
  // Works out the answer ahead of the call, so that ValidatePopupSettings is held to it both ways:
  // refusing a good form fails as much as accepting a bad one.
  const bool nameOk = !name.empty() && isValidName(name) && generator::IsScriptName(name);
  const bool goOn = nameOk && window.find(' ') == std::string::npos && isValidName(window) &&
                    generator::IsSnippetName(window) && numbers;
  // This call also changes the form, as it writes the window name back, so the form is read again
  // only after it.
  const bool answeredGoOn = generator::ValidatePopupSettings(form) == generator::CheckAnswer::GoOn;
  Require(answeredGoOn == goOn, "the checks stop exactly for the refused names");
  if (name.empty()) {
    // The focus must be the last event, with nothing else recorded after it.
    Require(!form.events.empty() && form.events.back() == "focus:FunctionName",
            "an empty function name sends the focus to its box");
  }
  // Depends on the function name alone: the trimmed name is written back even when the window name
  // or a number is then refused.
  if (nameOk) {
    Require(form.text(generator::Field::WindowName) == window, "window name written back trimmed");
  }
  // A refused form gives no record to check here; rawRecord runs the builders on the same fields
  // anyway.
  if (!goOn) return;

  const PopupSettings settings = generator::ReadPopupSettings(form);
  Require(settings.FunctionName == name && settings.WindowName == window &&
              settings.PopupUrl == fields[kUrl] && settings.WidthText == boxes[kWidth] &&
              settings.HeightText == boxes[kHeight] && settings.TopText == boxes[kTop] &&
              settings.LeftText == boxes[kLeft],
          "the record holds every box's text unchanged");
  Require(settings.DemoAddress == (fields[kUrl] == "http://" ? "about:blank" : fields[kUrl]),
          "demonstration address");
  Require(settings.UseFullScreen == sw.fullScreen && settings.UseAutoCenter == sw.autoCenter &&
              settings.UseRandom == sw.random && settings.FocusFront == !sw.inBack,
          "switches read as set");
  checkFeatures(settings, sw);
  Require(settings.Mode == expectedMode(sw), "the first marked menu item gives the mode");
  checkTexts(settings, sw);
  // Accepted texts cannot end the script element or the snippet's attribute early.
  const std::string script = generator::BuildPopupScript(settings, "no");
  // "</script>" has nine characters, so the first match must be the closing tag itself.
  Require(script.find("</script") == script.size() - 9, "one end of the script element");
  // checkScript counts lines only when the texts hold no line break; here the count must hold
  // without that condition.
  Require(SplitCrLf(script).size() == 23, "an accepted script always has 23 lines");
  const std::string code = generator::BuildLaunchCode(settings);
  Require(!HasLineBreak(code), "an accepted snippet has no line break");
  // The two quotes are those around href, onClick, onLoad or onUnload; the button's other
  // attributes use single quotes.
  Require(std::count(code.begin(), code.end(), '"') == 2, "one attribute, quoted once");
}

// The attributes of the modern snippet's one tag, each value decoded as a browser decodes it;
// false when the text is not one tag of quoted attributes made by the attribute encoding.
bool readTag(std::string_view code, std::map<std::string, std::string>& attributes) {
  std::size_t at = code.find(' ');
  if (code.empty() || code.front() != '<' || at == std::string_view::npos) return false;
  // At the top of each round, at stands on the space before an attribute. The loop ends on the
  // first other character, which must be the closing ">".
  while (at < code.size() && code[at] == ' ') {
    const std::size_t equals = code.find('=', at);
    const std::size_t space = code.find_first_of(" >", at + 1);
    // With no "=" left, equals is npos and any space or ">" counts as nearer, so a bare last
    // attribute is handled here too.
    if (space < equals) {  // an attribute with no value
      attributes[std::string(code.substr(at + 1, space - at - 1))] = "";
      at = space;
      continue;
    }
    // The length is tested before the character after "=" is read.
    if (equals == std::string_view::npos || equals + 1 >= code.size() || code[equals + 1] != '"')
      return false;
    const std::size_t end = code.find('"', equals + 2);
    if (end == std::string_view::npos) return false;
    std::string value;
    for (std::size_t i = equals + 2; i < end; ++i) {
      if (code[i] == '<' || code[i] == '>') return false;
      if (code[i] != '&') {
        value += code[i];
        continue;
      }
      const std::size_t semicolon = code.find(';', i);
      // An entity must close inside its own value; a semicolon beyond the closing quote belongs to
      // something else.
      if (semicolon == std::string_view::npos || semicolon > end) return false;
      // For "&#10;" this is "#10", which adds the character with code 10, a line feed.
      const std::string_view entity = code.substr(i + 1, semicolon - i - 1);
      if (entity == "amp")
        value += '&';
      else if (entity == "quot")
        value += '"';
      else if (entity == "lt")
        value += '<';
      else if (entity == "gt")
        value += '>';
      else if (entity.size() > 1 && entity.front() == '#')
        value += static_cast<char>(std::stoi(std::string(entity.substr(1))));
      else
        return false;
      // Leaves i on the semicolon, so the loop's own step goes on to the character after the
      // entity.
      i = semicolon;
    }
    attributes[std::string(code.substr(at + 1, equals - at - 1))] = value;
    at = end + 1;
  }
  return at < code.size() && code[at] == '>';
}

// The modern snippet carries every text as data: one line, and each attribute gives back the
// text exactly.
void checkModern(const PopupSettings& s) {
  // This mode has no modern form, so a refusal is required and no code is built.
  if (s.Mode == LaunchMode::OnUnload) {
    Require(generator::ModernRefusal(s).has_value(), "the modern code refuses the unload form");
    return;
  }
  const std::string code = generator::BuildModernLaunchCode(s);
  Require(!HasLineBreak(code), "a modern snippet has no line break");
  std::map<std::string, std::string> attributes;
  // Cuts at the first ">". One left unencoded in a value would cut the tag short there, and
  // readTag would then find no closing quote. With no ">" at all the piece is empty and is
  // refused.
  Require(readTag(code.substr(0, code.find('>') + 1), attributes),
          "a modern snippet is one tag of quoted attributes");
  const std::string address = s.Mode == LaunchMode::StandardLink ? "href" : "data-popup-url";
  // An attribute the tag lacks reads as empty text, which differs from any text that was typed.
  Require(attributes[address] == s.PopupUrl, "the address comes back as typed");
  Require(attributes["data-popup"] == s.FunctionName &&
              attributes["data-popup-window"] == s.WindowName &&
              attributes["data-popup-width"] == s.WidthText &&
              attributes["data-popup-height"] == s.HeightText &&
              attributes["data-popup-top"] == s.TopText &&
              attributes["data-popup-left"] == s.LeftText,
          "the names, size and position come back as typed");
}

// The builders on their own also see what the checks refuse (spaces, refused characters).
void rawRecord(const std::vector<std::string>& fields, const Switches& sw) {
  // Filled straight from the fields, with no form, refill, trimming or checks, so sizes may be
  // empty and names may hold line breaks.
  PopupSettings s;
  s.FunctionName = fields[kName];
  s.WindowName = fields[kWindow];
  s.PopupUrl = fields[kUrl];
  s.WidthText = fields[kWidth];
  s.HeightText = fields[kHeight];
  s.TopText = fields[kTop];
  s.LeftText = fields[kLeft];
  s.UseFullScreen = sw.fullScreen;
  s.UseAutoCenter = sw.autoCenter;
  s.UseRandom = sw.random;
  s.FocusFront = !sw.inBack;
  std::size_t bit = 0;
  for (const generator::WindowFeatureRow& row : generator::WindowFeatureRows()) {
    s.Features.*row.Flag = ((sw.features >> bit++) & 1) != 0;
  }
  // The mode comes from its own two bits, not from the menu marks.
  s.Mode = sw.rawMode;
  checkTexts(s, sw);
  checkModern(s);
}

}  // namespace
}  // namespace brisklet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisklet::fuzz;
  // Both passes share one split of the input, so a single input tries the window's path and the
  // bare builders with the same texts.
  const std::vector<std::string> fields = SplitFields(data, size, kFieldCount);
  const Switches sw = readSwitches(fields[kSwitches]);
  throughTheChecks(fields, sw);
  rawRecord(fields, sw);
  return 0;
}
