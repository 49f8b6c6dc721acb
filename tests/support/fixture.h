#pragma once
// Builds positions by hand for the suites: place codes, fill hands, set mates, pick the level.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/game.h"

namespace korvani::testing {

using Square = std::pair<int, int>;

class Fixture {
 public:
  // A game after InitTables, seeded, with an empty board (no hands) on levels 0 and 1.
  explicit Fixture(uint64_t seed = 1);

  Game& game() { return *game_; }

  // The level that later calls write to (1 unless chosen).
  Fixture& Level(int level);
  // Empties the chosen level, hands included.
  Fixture& Clear();
  // The initial position on levels 0 and 1 (ResetGame).
  Fixture& Initial();
  Fixture& Put(int x, int y, int code);
  Fixture& Hand(int seat, int kind, int count);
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
bool RandomMove(Game& game, Random& random, int seat);

}  // namespace korvani::testing
