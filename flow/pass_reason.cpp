#include "flow/pass_reason.h"

#include "flow/move_entry.h"
#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"

namespace korvani {

namespace {

// Whether some piece or hand kind the seat controls reaches at least one square, refusals
// aside.
bool ReachesAnySquare(Game& game, Seat seat) {
  RefreshOwnerMap(game, 1);
  return AnyControlledCell(game, 1, seat,
                           [&](Square from) { return TargetsOf(game, 1, from).Any(); });
}

}  // namespace

PassReason NoAcceptableMoveReason(Game& game, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat));
  // A seat in check that is not mated has an escape; every one of them was refused.
  if (InCheck(game, 1, seat)) return PassReason::EveryEscapeRefused;
  return ReachesAnySquare(game, seat) ? PassReason::EveryMoveRefused : PassReason::NoMoveAtAll;
}

PassReason SearchPassReason(Game& game, Seat seat) {
  if (HasAcceptableMove(game, seat)) return PassReason::NoMoveChosen;
  return NoAcceptableMoveReason(game, seat);
}

}  // namespace korvani
