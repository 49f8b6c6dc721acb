#pragma once
// The tries one source makes: each square of its reach, a drop once plain, a board move plain,
// promoted or both as PromotionOption allows, plain first.

#include "game/check.h"
#include "game/game.h"
#include "game/movement.h"

namespace korvani {

// Generates the reach of the piece or hand kind on (x, y) of `level` into MoveTargets[level] and
// calls try_move(to_x, to_y, promote) for each try in scan order (to_x outer, to_y inner), only
// on the squares of `zone` when a zone is given. Stops and returns true at the first try for
// which try_move returns true. try_move may use only the levels above `level`.
template <typename TryMove>
bool AnyTry(Game& game, int level, int x, int y, const ZoneSquares* zone, TryMove&& try_move) {
  GenerateTargets(game, level, x, y);
  const SquareMap& targets = game.MoveTargets[level];
  auto try_square = [&](int tx, int ty) {
    if (y >= 10) return try_move(tx, ty, 0);
    const int option = PromotionOption(game, level, x, y, tx, ty);
    if (option != kMustPromote && try_move(tx, ty, 0)) return true;
    return option != kCannotPromote && try_move(tx, ty, 1);
  };
  if (zone != nullptr) {
    for (int i = 0; i < zone->count; ++i) {
      if (targets.at(zone->x[i], zone->y[i]) == 1 && try_square(zone->x[i], zone->y[i])) {
        return true;
      }
    }
    return false;
  }
  for (int tx = 1; tx <= 9; ++tx) {
    for (int ty = 1; ty <= 9; ++ty) {
      if (targets.at(tx, ty) == 1 && try_square(tx, ty)) return true;
    }
  }
  return false;
}

}  // namespace korvani
