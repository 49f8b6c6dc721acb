#pragma once
// The human's two-click move entry: choose a piece or hand kind, then a square it reaches; the
// move is tried on level 2, with the promotion question and the three refusals.

#include "flow/host.h"
#include "game/game.h"

namespace korvani {

// The grid cell under surface pixel (px, py): x 1..9 and y 1..13, or x = 0 (y left alone) when
// there is none. Both edges of a cell count, so neighbours share a pixel line; the first cell in
// scan order (x outer, y inner) wins.
void HitCell(int px, int py, int& x, int& y);

// One mouse press of the human seat to move (GameState - 20): chooses a cell it controls, or, with
// a choice made, tries the move to a reachable square; an accepted move goes live and the turn
// steps on, a refused one shows why and keeps the choice.
void HumanClick(Game& game, Host& host, int px, int py);

}  // namespace korvani
