/*
 * A move that is no Pawn drop skips the mate searches; otherwise the first mated seat decides.
 */
#include "game/refusals.h"

namespace korvani {

bool IsPawnDropMate(Game& game, int level, Move move) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanEscape));
  if (!IsPawnDrop(move)) return false;
  for (const Seat seat : kAllSeats) {
    if (IsMated(game, level, seat)) return true;
  }
  return false;
}

}  // namespace korvani
