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
  std::string position;  // in the notation; empty for none
  bool divide = false;

  bool asked() const { return depth >= 0; }
};

// Adds --perft, --first, --from-ply, --position and --divide to the arena's command line, and
// what --perft means to its help. Call it once the options they go with or exclude are there.
void AddPerftOptions(CLI::App& app, PerftOptions& options);

// Counts from the position the options name and prints, on stdout, the position, with --divide
// one line per first ply, and last "perft D nodes N captures C promotions P drops R checks K
// mates M ends E passes S". Returns the exit status: 2 when the position cannot be counted
// from (text that does not read, a seeded game that ends before the ply asked for), each said.
int RunPerft(const ArenaOptions& options);

}  // namespace korvani
