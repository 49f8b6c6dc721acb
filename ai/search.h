#pragma once
// The computer player: a one-move search over every move and drop of the seat to move.

#include "game/game.h"

namespace korvani {

// Searches for the seat to move (GameState - 20) and leaves the best candidate in ChosenMove;
// sets Mover. Returns whether it recorded a candidate in this search: when it did not,
// ChosenMove still describes an older move, which must never be played.
//
// Every candidate is scored by the seat's strength (Evaluate) as the position after it stands;
// the first best score wins ties. A candidate that leaves the mover, or in doubles its Partner, in
// check is refused, and so is a Pawn drop that mates. A candidate is played on level 2, a copy of
// the live level, and taken back; one that mates nobody and meets no refusal, which the search
// knows from the live level's quiet Kings (game/quiet_kings.h) and their free steps, is scored
// without being played where the strength can (Strength::score_unplayed). The checks a candidate
// cannot have given are noted on level 2, so the strength's tests of them cost nothing. The live
// level 1 is unchanged; OwnerMap[1] and its derived state are brought up to date, and level 2 ends
// as a copy of level 1. Allocates nothing.
bool ComputerMove(Game& game);

// Stores the move into ChosenMove. A drop comes from the mover's hand cell of its kind.
void RecordBestMove(Game& game, Move move);

}  // namespace korvani
