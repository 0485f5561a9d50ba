// Prints the program's built-in texts as one JSON object, keyed by their names in the generator,
// so the end-to-end scripts expect the texts the program was built with and read no C++.

#include <iostream>
#include <nlohmann/json.hpp>

#include "generator/builtin_texts.h"

int main() {
  const nlohmann::ordered_json texts = {
      {"AuthorCredit", brisklet::generator::kAuthorCredit},
      {"SiteAddress", brisklet::generator::kSiteAddress},
  };
  std::cout << texts.dump() << '\n' << std::flush;
  return std::cout ? 0 : 1;
}
