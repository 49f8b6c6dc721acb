#include "tests/support/fixture.h"

#include <cstring>

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/setup.h"

namespace korvani::testing {

Fixture::Fixture(uint64_t seed) : game_(std::make_unique<Game>(seed)) { InitTables(*game_); }

Fixture& Fixture::Level(int level) {
  level_ = level;
  return *this;
}

Fixture& Fixture::Clear() {
  std::memset(game_->Board[level_].cell, 0, Position::kCells);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Initial() {
  ResetGame(*game_);
  return *this;
}

Fixture& Fixture::Put(int x, int y, int code) {
  game_->Board[level_].at(x, y) = static_cast<int8_t>(code);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Hand(int seat, int kind, int count) {
  game_->Board[level_].at(kind, 9 + seat) = static_cast<int8_t>(count);
  MarkLevelChanged(*game_, level_);
  return *this;
}

Fixture& Fixture::Mated(int seat, int by) {
  game_->MatedBy[seat] = static_cast<int8_t>(by);
  ForgetOwnerMaps(*game_);
  return *this;
}

Fixture& Fixture::Mode(int mode) {
  game_->GameMode = static_cast<int8_t>(mode);
  return *this;
}

Fixture& Fixture::Turn(int seat) {
  game_->GameState = static_cast<int8_t>(kStatePlaying + seat);
  return *this;
}

std::vector<Square> Marked(const SquareMap& map) {
  std::vector<Square> squares;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (map.at(x, y) == 1) squares.emplace_back(x, y);
    }
  }
  return squares;
}

bool RandomMove(Game& g, Random& r, int seat) {
  BuildOwnerMap(g, 1);
  int sources[9 * 13][2];
  int count = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (g.OwnerMap[1].at(x, y) == seat) {
        sources[count][0] = x;
        sources[count][1] = y;
        ++count;
      }
    }
  }
  for (int attempt = 0; attempt < 20 && count > 0; ++attempt) {
    const int* s = sources[r(count)];
    GenerateTargets(g, 1, s[0], s[1]);
    const auto targets = Marked(g.MoveTargets[1]);
    if (targets.empty()) continue;
    const auto [tx, ty] = targets[r(static_cast<int>(targets.size()))];
    const int option = s[1] <= 9 ? PromotionOption(g, 1, s[0], s[1], tx, ty) : kCannotPromote;
    const int promote = option == kMustPromote ? 1 : option == kMayPromote ? r(2) : 0;
    ApplyMove(g, 1, seat, s[0], s[1], tx, ty, promote);
    return true;
  }
  return false;
}

}  // namespace korvani::testing
