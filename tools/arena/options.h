#pragma once
// The arena's command line.

#include <array>
#include <cstdint>
#include <optional>

#include "tools/arena/perft.h"

namespace korvani {

struct ArenaOptions {
  uint64_t seed = 0;
  bool seed_given = false;
  int64_t games = 1;
  int mode = 1;
  std::array<int, 5> types{0, 2, 3, 4, 5};
  bool rotate = false;
  int max_plies = 600;
  int jobs = 0;              // 0: all cores
  int64_t report_every = 0;  // 0: no interim tables
  bool record = false;
  bool kifu = false;
  bool check = false;
  bool signature = false;
  PerftOptions perft;
};

// Parses argv into `options`. Returns nothing when the arena should go on, else the status to
// exit with (0 after --help, 2 after a bad option, each already said).
std::optional<int> ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options);

}  // namespace korvani
