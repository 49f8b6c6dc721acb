// A libFuzzer target over the notation's readers: any bytes either read as a position (or a
// move) whose text reads back as itself, or are refused with a column inside the text and a
// reason; nothing else may happen (tools/soak/position_checks.h). Built by tools/fuzz.sh
// (FUZZ_TARGET=korvani-fuzz-notation).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/soak/position_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string fault = korvani::CheckNotationText(text);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s: %.*s\n", fault.c_str(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
  }
  return 0;
}
