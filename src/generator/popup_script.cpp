#include "generator/popup_script.h"

#include <initializer_list>

#include "generator/builtin_texts.h"
#include "generator/script_text.h"

namespace brisklet::generator {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The settings assignment up to the apostrophe that opens the feature list. The uneven spacing
// around the plus signs is deliberate: scripts generated earlier carry exactly this text.
constexpr std::string_view kWindowSettings =
    "settings='width='+ w + ',height='+ h + ',top='"
    " + TopPosition + ',left=' + LeftPosition + '";

// Needs a first line already in the script, since the break goes in front; a single empty piece
// gives an empty line.
void appendLine(std::string& script, std::initializer_list<std::string_view> pieces) {
  script += kLineBreak;
  for (std::string_view piece : pieces) script += piece;
}

// Each item brings its own leading comma because the list continues the text after the left
// position, as in ",location=yes,directories=no". Full screen replaces the whole table.
std::string featureList(const PopupSettings& settings, std::string_view locationSetting) {
  if (settings.UseFullScreen) return ",fullscreen";
  std::string list;
  for (const WindowFeatureRow& row : WindowFeatureRows()) {
    list += ',';
    list += row.Keyword;
    list += '=';
    // The window keeps the location value as its own text; every other value comes from a box.
    list += row.Flag == &WindowFeatures::Location ? locationSetting
                                                  : FeatureValue(settings.Features.*row.Flag);
  }
  return list;
}

// In front, the window gets the focus before the address loads; in back, it is blurred both before
// and after.
std::string focusStatements(const PopupSettings& settings) {
  const std::string window = settings.FunctionName + "Window";
  const std::string load = window + ".location='" + ScriptStringText(settings.PopupUrl) + "';";
  if (settings.FocusFront) return window + ".focus();" + load;
  return window + ".blur();" + load + window + ".blur();";
}

}  // namespace

std::string BuildPopupScript(const PopupSettings& settings, std::string_view locationSetting) {
  const std::string_view name = settings.FunctionName;
  std::string script = "<script language='javascript'>";
  appendLine(script, {"<!--"});
  appendLine(script, {"/********************************************"});
  appendLine(script, {"AUTHOR:", kAuthorCredit});
  appendLine(script, {"URL:", kSiteAddress});
  appendLine(script, {""});
  appendLine(script, {"Download your FREE CGI/Perl Scripts today!"});
  appendLine(script, {"( ", kSiteAddress, "/scripts.htm )"});
  appendLine(script, {"****************************************************/"});
  appendLine(script, {" var ", name, "Window=null;"});
  appendLine(script, {"function ", name, "(mypage,myname,w,h,pos,infocus){"});
  appendLine(script, {"if(pos=='random'){"});
  appendLine(script,
             {"LeftPosition=(screen.width)?Math.floor(Math.random()*(screen.width-w)):100;"});
  appendLine(script, {"TopPosition=(screen.height)?Math.floor(Math.random()*((screen.height-h)-"
                      "75)):100;}"});
  appendLine(script, {"if(pos=='center'){"});
  appendLine(script, {"LeftPosition=(screen.width)?(screen.width-w)/2:100;"});
  appendLine(script, {"TopPosition=(screen.height)?(screen.height-h)/2:100;}"});
  appendLine(script, {"else if((pos!='center' && pos!='random') || pos==null){LeftPosition=",
                      settings.LeftText, ";TopPosition=", settings.TopText, ";}", kWindowSettings,
                      featureList(settings, locationSetting), "';"});
  appendLine(script, {name, "Window=window.open('',myname,settings);"});
  appendLine(script, {"if(infocus=='", FocusMode(settings), "'){", focusStatements(settings), "}"});
  appendLine(script, {"}"});
  appendLine(script, {"//-->"});
  appendLine(script, {"</script>"});
  return script;
}

}  // namespace brisklet::generator
