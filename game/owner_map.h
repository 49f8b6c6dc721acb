#pragma once
// Which seat controls each cell of a level, once mates have handed pieces over.

#include "game/game.h"

namespace korvani {

// Rebuilds OwnerMap[level] (1..10) from Board[level] and the live MatedBy:
// 0 empty, 1..4 the controlling seat, 5 a FallenKing; a hand cell with a count maps to its seat.
// Marks the map current.
void BuildOwnerMap(Game& game, int level);

// Whether OwnerMap[level] equals what BuildOwnerMap would make of Board[level] now.
bool OwnerMapMatchesBoard(const Game& game, int level);

// Rebuilds OwnerMap[level] only when it is not known to be current. With the checks built in,
// a map taken as current is compared with a fresh build, so a stale map cannot pass unseen.
inline void RefreshOwnerMap(Game& game, int level) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  KORVANI_EXPECTS(!game.OwnerMapCurrent[level] || OwnerMapMatchesBoard(game, level));
  if (!game.OwnerMapCurrent[level]) BuildOwnerMap(game, level);
}

// The OwnerMap value of a board square holding `code` (0 for an empty square).
int OwnerOfCode(const Game& game, int code);

}  // namespace korvani
