#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "generator/popup_form.h"
#include "platform/control.h"

namespace brisklet::platform {
class Form;
}

namespace brisklet::windows::generator {

// The generator window's controls, resolved once each time the window loads (the form builds
// its controls afresh on every load). The handlers reach every control through this view, so a
// misspelt name fails at once when the window loads, not when a handler first runs.
struct PopupGeneratorControls {
  // Looks every control up by its name in the loaded form; a missing name is a logic_error.
  explicit PopupGeneratorControls(platform::Form& form);

  platform::WebBrowserPane& WebBrowser1;
  platform::TextBox& txtFunctionname;
  platform::TextBox& txtPopupname;
  platform::CheckBox& chkPopupsize;
  platform::TextBox& txtWidth;
  platform::ScrollBar& UpDownWidth;
  platform::TextBox& txtHeight;
  platform::ScrollBar& UpDownHeight;
  platform::CheckBox& chkFullscreen;
  platform::CheckBox& chkPosition;
  platform::TextBox& txtTop;
  platform::ScrollBar& UpDownTop;
  platform::TextBox& txtLeft;
  platform::ScrollBar& UpDownLeft;
  platform::CheckBox& chkAutocenter;
  platform::CheckBox& chkRandom;
  platform::OptionButton& optFront;
  platform::OptionButton& optBack;
  platform::TextBox& txtPopupURL;
  platform::CommandButton& cmdBuildcode;
  platform::CommandButton& cmdCopycode;
  platform::CommandButton& cmdReset;
  platform::CommandButton& cmdVisitSite;
  platform::CommandButton& cmdCloseCodes;
  platform::TextBox& txtHTML;
  platform::TextBox& txtLaunchfromLink;
  platform::Label& lblCurrentmethod;
  platform::CheckBox& chkHints;
  platform::TextBox& txtLaunchcode;
  platform::CommandButton& cmdClose;
  platform::CommandButton& cmdAbout;
  platform::CommandButton& cmdCheck;
  platform::MenuItem& mnuLaunch;
  platform::MenuItem& mnuOnLoad;
  platform::MenuItem& mnuUnload;
  platform::MenuItem& mnuStandardLink;
  platform::MenuItem& mnuButtonclick;
  platform::MenuItem& mnuModernCode;

  // The window feature boxes with the option each sets, in the order of WindowFeatureRows,
  // found by the names the design gives them (FeatureBoxName).
  std::vector<std::pair<brisklet::generator::Option, std::reference_wrapper<platform::CheckBox>>>
      featureBoxes;

  // The lock groups of the design's rows (popup_generator_design.h), each in designed order:
  // what Generate locks (both groups) and what Reset unlocks.
  std::vector<std::reference_wrapper<platform::Control>> lockedByGenerate;
  std::vector<std::reference_wrapper<platform::Control>> unlockedByReset;
};

}  // namespace brisklet::windows::generator
