/*
 * Holds the one definition of the credit line and site address.
 */
#include "generator/builtin_texts.h"

namespace brisklet::generator {

const std::string_view kAuthorCredit = "The brisklet authors";
const std::string_view kSiteAddress = "https://brisklet.example";

}  // namespace brisklet::generator
