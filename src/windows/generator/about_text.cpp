/*
 * Joins BRISKLET_VERSION, the author credit and the site address with fixed text into the About
 * message, so the version shown there is the same one that ProgramVersion hands out.
 */
#include "windows/generator/about_text.h"

#include "generator/builtin_texts.h"

namespace brisklet::windows::generator {

std::string_view ProgramVersion() { return BRISKLET_VERSION; }

std::string AboutText() {
  return "brisklet " + std::string(ProgramVersion()) +
         "\n\n"
         "Writes the JavaScript and HTML that open a popup browser window.\n\n"
         "Copyright " +
         std::string(brisklet::generator::kAuthorCredit) +
         "\n"
         "Free software under the MIT licence.\n"
         "Project: " +
         std::string(brisklet::generator::kSiteAddress);
}

}  // namespace brisklet::windows::generator
