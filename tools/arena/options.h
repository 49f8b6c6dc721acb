#pragma once
// The arena's command line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace korvani {

struct ArenaOptions {
  uint64_t seed = 0;
  bool seed_given = false;
  int games = 1;
  int mode = 1;
  std::array<int, 5> types{0, 2, 3, 4, 5};
  bool rotate = false;
  int max_plies = 600;
  int jobs = 0;  // 0: all cores
  bool record = false;
  bool check = false;
  bool signature = false;
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line message that
// names it.
std::optional<ArenaOptions> ParseArenaOptions(int argc, const char* const* argv,
                                              std::string& error);

extern const char* const kArenaUsage;

}  // namespace korvani
