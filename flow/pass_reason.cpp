#include "flow/pass_reason.h"

#include "flow/move_entry.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"

namespace korvani {

namespace {

// Whether some piece or hand kind the seat controls reaches at least one square, refusals
// aside.
bool ReachesAnySquare(Game& game, Seat seat) {
  BuildOwnerMap(game, 1);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[1].at(x, y) != seat) continue;
      GenerateTargets(game, 1, Square(x, y));
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          if (game.MoveTargets[1].at(tx, ty) == 1) return true;
        }
      }
    }
  }
  return false;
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
