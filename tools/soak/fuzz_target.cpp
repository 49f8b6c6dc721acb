// A libFuzzer target over the soak driver: the fuzzer's bytes are the presses, ticks and
// answers of one match. Built by tools/fuzz.sh with clang and -fsanitize=fuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tools/soak/soak_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fault = korvani::PlayBytes(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
