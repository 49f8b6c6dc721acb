#pragma once
// The tries one source makes: each square of its reach, a drop once plain, a board move plain,
// promoted or both as PromotionOption allows, plain first.

#include "game/check.h"
#include "game/game.h"
#include "game/movement.h"

namespace korvani {

// Generates the reach of the piece or hand kind on `from` of `level` into MoveTargets[level] and
// calls try_move(move) for each try in scan order (destination x outer, y inner), only on the
// squares of `zone` when a zone is given. Stops and returns true at the first try for which
// try_move returns true. try_move may use only the levels above `level`.
template <typename TryMove>
bool AnyTry(Game& game, int level, Square from, const ZoneSquares* zone, TryMove&& try_move) {
  GenerateTargets(game, level, from);
  const SquareMap& targets = game.MoveTargets[level];
  auto try_square = [&](Square to) {
    if (from.IsHand()) return try_move(Move(from, to));
    const int option = PromotionOption(game, level, from, to);
    if (option != kMustPromote && try_move(Move(from, to, 0))) return true;
    return option != kCannotPromote && try_move(Move(from, to, 1));
  };
  if (zone != nullptr) {
    for (int i = 0; i < zone->count; ++i) {
      const Square to(zone->x[i], zone->y[i]);
      if (targets.at(to.x, to.y) == 1 && try_square(to)) return true;
    }
    return false;
  }
  for (int tx = 1; tx <= 9; ++tx) {
    for (int ty = 1; ty <= 9; ++ty) {
      if (targets.at(tx, ty) == 1 && try_square(Square(tx, ty))) return true;
    }
  }
  return false;
}

}  // namespace korvani
