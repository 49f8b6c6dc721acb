#pragma once
// The computer player: a one-move search over every move and drop of the seat to move.

#include "game/game.h"

namespace korvani {

// Searches for the seat to move (GameState - 20) and leaves the best candidate in the chosen-move
// fields (MoveFromX, MoveFromY, MoveToX, MoveToY, MovePromote); sets Mover. Returns whether it
// recorded a candidate in this search: when it did not, the fields still describe an older move,
// which must never be played.
//
// Every candidate is tried on level 2 and scored by the seat's strength (Evaluate); the first
// best score wins ties. A candidate that leaves the mover, or in doubles its Partner, in check is
// refused, and so is a Pawn drop that mates. The live level 1 is unchanged; OwnerMap[1],
// MoveTargets[1] and levels 2..7 of every table are overwritten. Allocates nothing.
bool ComputerMove(Game& game);

// Stores a move into MoveFromX, MoveFromY, MoveToX, MoveToY, MovePromote, in that order. A drop
// is written with from_x = the kind and from_y = the mover's hand row.
void RecordBestMove(Game& game, int from_x, int from_y, int to_x, int to_y, int promote);

}  // namespace korvani
