// The least a program can do to write brisklet-gen's default output: the same bytes, compiled
// in, written to standard output in one call. bench/gen times brisklet-gen beside it.
#include <cstdio>

#include "gen_default_output.h"

int main() {
  return std::fwrite(kGenOutput, 1, sizeof kGenOutput, stdout) == sizeof kGenOutput ? 0 : 1;
}
