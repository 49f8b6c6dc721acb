#pragma once
// The computer player: a one-move search over every move and drop of the seat to move.

#include "game/game.h"

namespace korvani {

// Searches for the seat to move (GameState - 20) and leaves the best candidate in the chosen-move
// fields (MoveFromX, MoveFromY, MoveToX, MoveToY, MovePromote); sets Mover. Returns whether it
// recorded a candidate in this search: when it did not, the fields still describe an older move,
// which must never be played.
bool ComputerMove(Game& game);

}  // namespace korvani
