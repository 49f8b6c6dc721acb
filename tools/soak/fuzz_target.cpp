// A libFuzzer target over the soak driver: the fuzzer's bytes are the presses, ticks and
// answers of one match. Built by tools/fuzz.sh with clang and -fsanitize=fuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tools/soak/soak_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  korvani::SoakDriver driver(static_cast<uint64_t>(data[0]) << 8 | data[1]);
  korvani::ByteEvents events(data + 2, size - 2);
  while (!events.Exhausted()) {
    const std::string fault = driver.Step(events);
    if (!fault.empty()) {
      std::fprintf(stderr, "fault: %s\n", fault.c_str());
      std::abort();
    }
  }
  return 0;
}
