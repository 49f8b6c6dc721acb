#pragma once
// The human's two-click move entry: choose a piece or hand kind, then a square it reaches; the
// move is tried on level 2, with the promotion question and the three refusals.

#include "flow/host.h"
#include "game/game.h"

namespace korvani {

// One press of the human seat to move (GameState - 20) on a grid cell (a board square or hand
// cell): chooses a cell it controls, or, with a choice made, tries the move to a reachable square;
// an accepted move goes live and the turn steps on, a refused one shows why and keeps the choice.
void HumanClick(Game& game, Host& host, Square cell);

}  // namespace korvani
