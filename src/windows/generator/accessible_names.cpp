#include "windows/generator/accessible_names.h"

namespace brisklet::windows::generator {

std::vector<platform::AccessibleName> PopupGeneratorAccessibleNames() {
  // Labels keep their colon on screen; a name reads better without it.
  return {
      {"WebBrowser1", "News"},
      {"Frame1", "Names"},
      {"txtFunctionname", "Function Name"},
      {"txtPopupname", "PopUp Name"},
      {"Frame2", "Size"},
      {"txtWidth", "Width"},
      {"UpDownWidth", "Adjust Width"},
      {"txtHeight", "Height"},
      {"UpDownHeight", "Adjust Height"},
      {"Frame3", "Position"},
      {"txtTop", "Top"},
      {"UpDownTop", "Adjust Top"},
      {"txtLeft", "Left"},
      {"UpDownLeft", "Adjust Left"},
      {"Frame4", "Focus"},
      {"Frame5", "Window Features"},
      {"Frame6", "Address"},
      {"txtPopupURL", "PopUp URL"},
      {"txtHTML", "Generated script"},
      {"txtLaunchfromLink", "Select Launch Method"},
      {"txtLaunchcode", "Launch code"},
      {"cmdAbout", "About brisklet"},
      {"cmdCheck", "Check in Browsers"},
      // Its text, empty until Generate, is its description.
      {"lblCodeNote", "Note on the code"},
  };
}

}  // namespace brisklet::windows::generator
