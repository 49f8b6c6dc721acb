// A libFuzzer target over perft from any position text: where the text reads as a game in play,
// perft at depth 1 and 2 must agree with the move entry and the turn rule played step by step
// (tools/soak/position_checks.h). Built by tools/fuzz.sh (FUZZ_TARGET=korvani-fuzz-perft).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/soak/position_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string fault = korvani::CheckPerftFromText(text);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s: %.*s\n", fault.c_str(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
  }
  return 0;
}
