#pragma once
// --summarize: the tables of games read from the record files of any number of runs (plain or
// gzip-compressed, or standard input), exactly as one run over the same games prints them. Reads
// each file as a stream, line by line: its memory does not grow with the games.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/cli/command_line.h"

namespace korvani {

// The exit statuses of a summary besides 0 and 1 (the output could not be written).
inline constexpr int kCannotSummarize = 2;   // a file cannot be read, or the runs do not mix
inline constexpr int kSomeGamesLeftOut = 3;  // cut, malformed or duplicated games, each said

// The seeds seen, as disjoint ranges: a study split into seed ranges takes one entry a range.
class SeedRanges {
 public:
  // False when the seed was there already.
  bool Insert(uint64_t seed);
  size_t ranges() const { return ranges_.size(); }
  uint64_t lowest() const { return ranges_.begin()->first; }
  uint64_t highest() const { return ranges_.rbegin()->second; }
  bool empty() const { return ranges_.empty(); }

 private:
  std::map<uint64_t, uint64_t> ranges_;  // first seed: last seed
};

// Reads the files ("-" for standard input), says each game left out on stderr with its file and
// line, writes the tables to `out`, and returns the exit status. The bootstrap plays on up to
// `threads` threads.
int SummarizeRecords(const std::vector<std::string>& files, int threads, Output& out,
                     const char* program);

}  // namespace korvani
