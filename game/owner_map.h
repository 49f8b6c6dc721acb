#pragma once
// Which seat controls each cell of a level, once mates have handed pieces over.

#include "game/game.h"

namespace korvani {

// Rebuilds OwnerMap[level] (1..10) from Board[level] and the live MatedBy:
// 0 empty, 1..4 the controlling seat, 5 a FallenKing; a hand cell with a count maps to its seat.
void BuildOwnerMap(Game& game, int level);

}  // namespace korvani
