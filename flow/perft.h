#pragma once
// perft: the number of move sequences of a given length that people at every seat could enter
// and have accepted, with what the last ply of each did. Two programs that agree on these counts
// agree on the rules of movement, promotion, drops, refusals, checks, mates and turns; the pinned
// tables of the suites are such counts. docs/perft.md says exactly what is counted.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/game.h"
#include "game/square.h"

namespace korvani {

// What the plies at the last depth did, summed over every sequence.
struct PerftCounts {
  int64_t nodes = 0;       // sequences of exactly the depth's plies
  int64_t captures = 0;    // a last move to a square that held a piece
  int64_t promotions = 0;  // a last move that promotes, chosen or forced
  int64_t drops = 0;       // a last move from a hand
  int64_t checks = 0;      // a last move after which the game goes on, the seat to move in check
  int64_t mates = 0;       // seats mated by a last move
  int64_t ends = 0;        // last moves that finish the game
  int64_t passes = 0;      // a last ply that is the pass of a seat with no acceptable move

  PerftCounts& operator+=(const PerftCounts& other);
  friend bool operator==(const PerftCounts&, const PerftCounts&) = default;
};

// A ply: a move or drop, or the pass of a seat that has no acceptable move.
struct PerftPly {
  bool pass = false;
  Move move;  // unless a pass

  friend bool operator==(const PerftPly&, const PerftPly&) = default;
};

// Called with each first ply and the counts of the sequences that begin with it.
using PerftDivide = std::function<void(const PerftPly& first, const PerftCounts& below)>;

// Counts the sequences of `depth` plies from the live level of `start` and its match fields.
// The children of a position in play are the moves and drops the move entry accepts from it,
// whoever plays the seat to move, each followed by the turn rule exactly as in a game (the check
// jump, mates, the hand-over, the end); a seat with none has one child, its pass, after which
// the next seat in play moves. A finished game has no children; depth 0 counts one node. The
// children come in the order of a computer's search (the cells the seat controls, x outer and
// y inner, a column's hand kind after its board squares; their targets the same way; plain
// before promoted), and `divide`, when given, hears of each first ply in that order.
//
// Works on one copy of `start`, each child played on it in place and taken back; `start` itself
// is left alone.
PerftCounts Perft(const Game& start, int depth, const PerftDivide& divide = nullptr);

// A count taken in parts, for counting on several threads, a PerftCounter each: the parts are
// the sequences that begin with given lines of plies (the first plies, or the first two), and
// they add up to Perft's count. Holds its own copy of the start, allocated once.
class PerftCounter {
 public:
  explicit PerftCounter(const Game& start);
  ~PerftCounter();
  PerftCounter(const PerftCounter&) = delete;
  PerftCounter& operator=(const PerftCounter&) = delete;

  // The plies that can follow `line` (plies from the start, each one of those this gives after
  // the ones before it), in Perft's order: none once the game is over.
  std::vector<PerftPly> PliesAfter(std::span<const PerftPly> line);

  // The sequences of `depth` plies from the start that begin with `line`, of at most `depth`
  // plies. Perft's count is the sum over the lines of one length that PliesAfter gives.
  PerftCounts CountAfter(std::span<const PerftPly> line, int depth);

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace korvani
