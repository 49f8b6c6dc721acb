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

// Whether HumanClick would accept the seat's move or drop from the live level (a cell it controls
// to a square that cell reaches, promoted only where PromotionOption allows): the move is played
// on level 2, where it stays for the caller, and none of the three refusals holds there (they use
// levels 3..5). OwnerMap[1] must be current. Allocates nothing.
bool AcceptsMove(Game& game, Seat seat, Move move);

// Whether the seat has a move or drop that HumanClick would accept: a piece or hand kind it
// controls to a square that piece reaches, plain or promoted as PromotionOption allows, that
// none of the three refusals holds against. Each try is made on level 2 (the refusals use no level
// above it); OwnerMap[1] is rebuilt, so it is for a turn with nothing chosen.
// ChosenMove is left alone. Allocates nothing.
bool HasAcceptableMove(Game& game, Seat seat);

}  // namespace korvani
