#pragma once
// korvani-arena --perft: the options that choose where to count from, and the count printed.

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace korvani {

struct ArenaOptions;

struct PerftOptions {
  int depth = -1;  // no count asked for
  int first = 1;   // the seat to move at the opening
  int64_t from_ply = 0;
  std::string position;  // in the notation, when position_given
  bool position_given = false;
  bool divide = false;

  bool asked() const { return depth >= 0; }
};

// Adds --perft, --first, --from-ply, --position and --divide to the arena's command line, and
// what --perft means to its help. Call it once the options they go with or exclude are there.
void AddPerftOptions(CLI::App& app, PerftOptions& options);

// Counts from the position the options name, on --jobs threads, and prints, on stdout, the
// position, with --divide one line per first ply in their order, and last "perft D nodes N
// captures C promotions P drops R checks K mates M ends E passes S"; the same whatever the
// threads. Each line is flushed as it is finished; on a terminal, stderr shows the first plies
// counted so far. Returns the exit status: 2 when the position cannot be counted
// from (text that does not read, an empty one included, or a seeded game that ends before the
// ply asked for), each said. SIGINT, SIGTERM or SIGHUP ends the count at once, after a last
// line, "interrupted by SIGINT after K of N first plies: ...", K the first plies counted, in
// their order, with status 128 + the signal.
int RunPerft(const ArenaOptions& options);

}  // namespace korvani
