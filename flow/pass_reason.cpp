#include "flow/pass_reason.h"

#include "flow/acceptable_moves.h"
#include "game/check.h"

namespace korvani {

PassReason NoAcceptableMoveReason(Game& game, Seat seat, const AcceptableMoves& moves) {
  KORVANI_EXPECTS(IsSeat(seat) && moves.empty());
  // A seat in check that is not mated has an escape; every one of them was refused.
  if (InCheck(game, 1, seat)) return PassReason::EveryEscapeRefused;
  return moves.tries() > 0 ? PassReason::EveryMoveRefused : PassReason::NoMoveAtAll;
}

PassReason SearchPassReason(Game& game, Seat seat) {
  const AcceptableMoves moves(game, seat);
  if (!moves.empty()) return PassReason::NoMoveChosen;
  return NoAcceptableMoveReason(game, seat, moves);
}

}  // namespace korvani
