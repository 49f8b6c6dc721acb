#pragma once
// Why a seat passes its turn, told apart for the player: in check or not, and whether anything
// it controls could move at all.

#include <cstdint>

#include "game/game.h"

namespace korvani {

enum class PassReason : int8_t {
  // It is in check and could escape, but every escape is refused: it leaves the partner in
  // check (doubles) or is a Pawn drop that mates.
  EveryEscapeRefused,
  // It is not in check, and every move or drop it could make is refused.
  EveryMoveRefused,
  // Nothing it controls reaches any square: no piece can move and nothing can be dropped.
  NoMoveAtAll,
  // A computer seat that had acceptable moves, none of which its search rated above nothing.
  NoMoveChosen,
};

// Why the seat, which has no acceptable move (HasAcceptableMove is false), passes. Rebuilds
// OwnerMap[1], overwrites MoveTargets[1] and uses level 2 and up as scratch. Allocates nothing.
PassReason NoAcceptableMoveReason(Game& game, Seat seat);

// Why a computer seat passes when its search recorded no candidate: it had no acceptable move,
// for one of the reasons above, or none that its strength rated above nothing. The same levels
// as HasAcceptableMove.
PassReason SearchPassReason(Game& game, Seat seat);

}  // namespace korvani
