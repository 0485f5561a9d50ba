/*
 * Passes the words after the program name to RunBriskletGen and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/brisklet_gen.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return brisklet::cli::RunBriskletGen(args, std::cout, std::cerr);
}
