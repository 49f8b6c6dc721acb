#pragma once
// Builds positions by hand for the suites: place codes, fill hands, set mates, pick the level.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace korvani {

// Failure messages show values in the game's notation (docs/notation.md): a seat by number and
// name, a board square as "56" (column 5, row 6), a move in the compact form ("57-56+", "P*56"),
// a position grid as its board and hands, a Game as its position line.
void PrintTo(Seat seat, std::ostream* os);
void PrintTo(const Square& square, std::ostream* os);
void PrintTo(const Move& move, std::ostream* os);
void PrintTo(const Position& position, std::ostream* os);
void PrintTo(const Game& game, std::ostream* os);

}  // namespace korvani

namespace korvani::testing {

// A piece on a board square as the suites' tables list them: {5, 8, "K1"}, the piece written as
// the position text writes a square.
struct Placed {
  int x;
  int y;
  const char* piece;
};

class Fixture {
 public:
  // A game after InitTables, seeded, with an empty board (no hands) on levels 0 and 1.
  explicit Fixture(uint64_t seed = 1);

  Game& game() { return *game_; }

  // The level that later calls write to (1 unless chosen).
  Fixture& Level(int level);
  // A position in the game's notation (docs/notation.md) on the chosen level, with the turn, the
  // mated seats and the mode it names; a text that does not read fails the test.
  Fixture& FromText(std::string_view text);
  // Empties the chosen level, hands included.
  Fixture& Clear();
  // The initial position on levels 0 and 1 (ResetGame).
  Fixture& Initial();
  // Seats are given by number here, as the cases write them.
  Fixture& Put(int x, int y, int code);
  // A piece as the position text writes a square: "R3", "+P1", "+K2"; bad text fails the test.
  Fixture& Put(int x, int y, std::string_view piece);
  Fixture& Put(const Placed& placed) { return Put(placed.x, placed.y, placed.piece); }
  Fixture& Hand(int seat, int kind, int count);
  // `seat` was mated by the seat `by`.
  Fixture& Mated(int seat, int by);
  Fixture& Mode(int mode);
  // Play has started and `seat` is to move.
  Fixture& Turn(int seat);

 private:
  std::unique_ptr<Game> game_;
  int level_ = 1;
};

// The squares marked 1 in a map, in scan order (x outer, y inner).
std::vector<Square> Marked(const SquareMap& map);

// Plays one random pseudo-legal move or drop of the seat on level 1 (check is not looked at);
// false when it has none. Random play for the cross-checks against brute force.
bool RandomMove(Game& game, Random& random, Seat seat);

}  // namespace korvani::testing
