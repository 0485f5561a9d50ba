/*
 * Defines the two fixed texts that the modern scripts' credit lines join.
 */
#include "generator/builtin_texts.h"

namespace brisklet::generator {

const std::string_view AuthorCredit = "The brisklet authors";
const std::string_view SiteAddress = "https://brisklet.example";

}  // namespace brisklet::generator
