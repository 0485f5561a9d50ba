/*
 * Writes the classic launch snippet: launchCall builds one call with six quoted arguments, and
 * BuildLaunchCode wraps it in the link, button or body tag that settings.Mode picks.
 */
#include "generator/launch_code.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "generator/script_text.h"

namespace brisklet::generator {

namespace {

std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// The call ends up inside a double-quoted attribute, so its strings use single quotes. The sizes
// are passed as strings too, exactly as typed.
std::string launchCall(const PopupSettings& settings) {
  return concat({settings.FunctionName, "('", SnippetStringText(settings.PopupUrl), "','",
                 settings.WindowName, "','", settings.WidthText, "','", settings.HeightText, "','",
                 PositionMode(settings), "','", FocusMode(settings), "');"});
}

}  // namespace

std::string BuildLaunchCode(const PopupSettings& settings) {
  const std::string call = launchCall(settings);
  switch (settings.Mode) {
    case LaunchMode::StandardLink:
      return "<a href=\"javascript:" + call + "\">Click Here</a>";
    case LaunchMode::ButtonClick:
      return "<input type='button'name='B1'value='Popup'onClick=\"" + call + "\">";
    case LaunchMode::OnLoad:
      return "<body onLoad=\"" + call + "\">";
    case LaunchMode::OnUnload:
      return "<body onUnload=\"" + call + "\">";
  }
  // Reached only when Mode holds a value outside the four enumerators, since each case returns.
  throw std::invalid_argument("BuildLaunchCode: not a LaunchMode value");
}

}  // namespace brisklet::generator
