#pragma once
// The refusals of a move or drop, one predicate each, asked of the trial level the move has
// just been played on: the person's move entry and the computer's search both ask these, each
// in the order its behaviour depends on (the callers say why).

#include "game/check.h"
#include "game/game.h"
#include "game/piece.h"
#include "game/scratch.h"

namespace korvani {

// The mover's own King is attacked after the move.
inline bool LeavesOwnKingAttacked(Game& game, int level, Seat mover) {
  return InCheck(game, level, mover);
}

// In doubles, the mover's Partner's King is attacked after the move, by anyone, the mover's own
// pieces included.
inline bool LeavesPartnerAttacked(Game& game, int level, Seat mover) {
  return game.GameMode == kDoubles && InCheck(game, level, Partner(mover));
}

// A Pawn dropped from hand.
constexpr bool IsPawnDrop(Move move) { return move.IsDrop() && move.from.HandKind() == Pawn; }

// A Pawn drop may not mate: after it no seat, taken 1 to 4, may be in check without an escape.
// It does not matter whether the dropped Pawn gives the check. Uses the levels above `level`
// as CanEscape does.
bool IsPawnDropMate(Game& game, int level, Move move);

}  // namespace korvani
