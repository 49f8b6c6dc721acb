#pragma once
// The computer player: a one-move search over every move and drop of the seat to move.

#include "game/game.h"

namespace korvani {

// Searches for the seat to move (GameState - 20) and leaves the best candidate in ChosenMove;
// sets Mover. Returns whether it recorded a candidate in this search: when it did not,
// ChosenMove still describes an older move, which must never be played.
//
// Every candidate is tried on level 2 and scored by the seat's strength (Evaluate); the first
// best score wins ties. A candidate that leaves the mover, or in doubles its Partner, in check is
// refused, and so is a Pawn drop that mates. The live level 1 is unchanged; OwnerMap[1],
// MoveTargets[1], for yellow-green OwnAttackCount[1] and EnemyAttackCount[1] (the attack maps
// each candidate's are derived from), and level 2 and the scratch levels above it that the
// seat's strength uses (kScratchDepth) of every table are overwritten. Allocates nothing.
bool ComputerMove(Game& game);

// Stores the move into ChosenMove. A drop comes from the mover's hand cell of its kind.
void RecordBestMove(Game& game, Move move);

}  // namespace korvani
