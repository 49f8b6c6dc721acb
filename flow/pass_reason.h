#pragma once
// Why a seat passes its turn, told apart for the player: in check or not, and whether anything
// it controls could move at all. Which reason holds is worked out from the seat's acceptable
// moves (flow/acceptable_moves.h).

#include <cstdint>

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

}  // namespace korvani
