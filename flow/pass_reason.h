#pragma once
// Why a seat passes its turn, told apart for the player: in check or not, and whether anything
// it controls could move at all.

#include <cstdint>

#include "game/game.h"

namespace korvani {

class AcceptableMoves;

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

// Why the seat passes that has no acceptable move: `moves`, its AcceptableMoves on the live level,
// is empty. Rebuilds OwnerMap[1] when it is stale. Allocates nothing.
PassReason NoAcceptableMoveReason(Game& game, Seat seat, const AcceptableMoves& moves);

// Why a computer seat passes when its search recorded no candidate: it had no acceptable move,
// for one of the reasons above, or none that its strength rated above nothing. Makes the seat's
// AcceptableMoves, with its tries on level 2.
PassReason SearchPassReason(Game& game, Seat seat);

}  // namespace korvani
