#pragma once
// Which seat controls each cell of a level, once mates have handed pieces over.

#include "game/game.h"
#include "game/piece.h"

namespace korvani {

// The seat that controls a seat's pieces: the seat itself, or the seat that mated it. One lookup
// only: a mater that was mated since keeps the pieces it took.
inline Seat OwnerOfSeat(const Game& game, Seat seat) {
  return game.MatedBy[seat] == kNoSeat ? seat : game.MatedBy[seat];
}

// The seat that controls the piece of a board code that is not a FallenKing, by its Facing.
inline Seat OwnerOfPiece(const Game& game, int code) {
  return OwnerOfSeat(game, SeatOfFacing(FacingOf(code)));
}

// Rebuilds OwnerMap[level] (1..10) from Board[level] and the live MatedBy:
// 0 empty, 1..4 the controlling seat, 5 a FallenKing; a hand cell with a count maps to its seat.
// Builds the rest of the level's derived state with it (game/derived_state.h) and marks both
// current.
void BuildOwnerMap(Game& game, int level);

// Whether OwnerMap[level] and Derived[level] equal what BuildOwnerMap would make of Board[level]
// now.
bool OwnerMapMatchesBoard(const Game& game, int level);

// Rebuilds OwnerMap[level] and Derived[level] only when they are not known to be current. With
// the checks built in, a state taken as current is compared with a fresh build, so a stale state
// cannot pass unseen.
inline void RefreshOwnerMap(Game& game, int level) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  KORVANI_EXPECTS(!game.OwnerMapCurrent[level] || OwnerMapMatchesBoard(game, level));
  if (!game.OwnerMapCurrent[level]) BuildOwnerMap(game, level);
}

}  // namespace korvani
