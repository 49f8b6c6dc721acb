#pragma once
// --summarize: the tables of games read from the record files of any number of runs (plain or
// gzip-compressed, or standard input), exactly as one run over the same games prints them. Each
// game is replayed through the rules (tools/arena/replay.h) on the run's threads unless taken on
// trust. Reads each file as a stream: its memory does not grow with the games, only with the
// ranges of seeds they scatter over (tools/arena/seed_ranges.h).

#include <string>
#include <vector>

#include "tools/arena/seed_ranges.h"
#include "tools/cli/command_line.h"

namespace korvani {

// The exit statuses of a summary besides 0 and 1 (the output could not be written).
inline constexpr int kCannotSummarize = 2;  // a file cannot be read, or the runs do not mix
// Cut, malformed, duplicated or unreplayable games, lines no run writes, a run interrupted or a
// file with no games: each said.
inline constexpr int kSomeGamesLeftOut = 3;

struct SummarizeOptions {
  std::vector<std::string> files;  // "-" for standard input
  int threads = 1;                 // for the replay and the bootstrap
  bool trust = false;              // take the records as they stand, without replaying them
};

// Reads the files, says each game left out on stderr with its file, line and reason, writes the
// tables to `out`, and returns the exit status.
int SummarizeRecords(const SummarizeOptions& options, Output& out, const char* program);

}  // namespace korvani
