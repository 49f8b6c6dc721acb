#pragma once
// The tries one source makes: each square of its reach, a drop once plain, a board move plain,
// promoted or both as PromotionOption allows, plain first.

#include "game/bitboard.h"
#include "game/game.h"
#include "game/movement.h"

namespace korvani {

// Calls try_move(move) for each try of the piece or hand kind on `from` of `level`, whose derived
// state must be current, in scan order (destination x outer, y inner), onto the squares of
// `within` only. Stops and returns true at the first try for which try_move returns true. The
// reach is taken before the first try, so try_move may play moves on the level itself as long as
// it takes each back.
template <typename TryMove>
bool AnyTryWithin(const Game& game, int level, Square from, Bitboard within, TryMove&& try_move) {
  for (const int square : TargetsOf(game, level, from, within)) {
    const Square to = SquareOfIndex(square);
    if (from.IsHand()) {
      if (try_move(Move(from, to))) return true;
      continue;
    }
    const int option = PromotionOption(game, level, from, to);
    if (option != kMustPromote && try_move(Move(from, to, 0))) return true;
    if (option != kCannotPromote && try_move(Move(from, to, 1))) return true;
  }
  return false;
}

// As AnyTryWithin, onto every square of the reach.
template <typename TryMove>
bool AnyTry(const Game& game, int level, Square from, TryMove&& try_move) {
  return AnyTryWithin(game, level, from, kEveryBoardSquare, try_move);
}

}  // namespace korvani
