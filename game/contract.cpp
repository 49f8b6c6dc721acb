/*
 * Prints the broken condition and its place to stderr, then aborts, never returning.
 */
#include "game/contract.h"

#include <cstdio>
#include <cstdlib>

namespace korvani {

void ContractFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: precondition failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace korvani
