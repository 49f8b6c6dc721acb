#pragma once
// The computer player: a one-move search over every move and drop of the seat to move.

#include "game/game.h"

namespace korvani {

// Searches for the seat to move (GameState - 20) and leaves the best candidate in ChosenMove;
// sets Mover. Returns whether it recorded a candidate in this search: when it did not,
// ChosenMove still describes an older move, which must never be played.
//
// Every candidate is played on level 2, a copy of the live level, scored by the seat's strength
// (Evaluate) and taken back; the first best score wins ties. A candidate that leaves the mover,
// or in doubles its Partner, in check is refused, and so is a Pawn drop that mates. The checks a
// candidate cannot have given are noted on level 2 from the live level's quiet Kings
// (game/quiet_kings.h), so the strength's tests of them cost nothing. The live level 1 is
// unchanged; OwnerMap[1] and its derived state are brought up to date, for a strength that reads
// the attack maps OwnAttackCount[1] and EnemyAttackCount[1] (those each candidate's are derived
// from) are built, and level 2 ends as a copy of level 1, for such a strength with the last
// scored candidate's attack maps. Allocates nothing.
bool ComputerMove(Game& game);

// Stores the move into ChosenMove. A drop comes from the mover's hand cell of its kind.
void RecordBestMove(Game& game, Move move);

}  // namespace korvani
