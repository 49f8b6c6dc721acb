#pragma once
// The arena's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "tools/arena/perft.h"
#include "tools/arena/seat_types.h"

namespace korvani {

struct ArenaOptions {
  // What to play.
  uint64_t seed = 0;
  bool seed_given = false;
  int64_t games = 1;
  GameMode mode = kSingles;
  SeatTypes types = kEveryStrengthOnce;
  bool rotate = false;
  // How to play it.
  int max_plies = 600;
  int jobs = 0;  // 0: one for each CPU the process may use
  bool check = false;
  // What to print.
  bool record = false;
  std::string record_file;  // --record-file: the records written by the arena, when given
  bool kifu = false;
  int64_t report_every = 0;  // 0: no interim tables
  bool think_times = false;
  // Instead of playing a run.
  bool signature = false;
  std::vector<std::string> summarize;  // record files
  bool trust = false;                  // with --summarize: no replay
  PerftOptions perft;
};

// Parses argv into `options`. Returns nothing when the arena should go on, else the status to
// exit with (0 after --help, 2 after a bad option, each already said).
std::optional<int> ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options);

}  // namespace korvani
