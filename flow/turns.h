#pragma once
// Starting a match and the turn rule: clockwise, with the jump to a seat in check; the mate of a
// seat, handed over to the mater (game/hand_over.h) and placed (flow/standings.h).

#include "flow/host.h"
#include "game/game.h"

namespace korvani {

// Draws the first seat at random, announces it, and only after the box is closed hands it the
// turn; the board stays as the reset left it.
//
// Whenever a turn begins (here, in AdvanceTurn and in PassTurn) and a person is to move with no
// move or drop that HumanClick would accept, a box names the seat and the seat passes; the turn
// after it is looked at the same way, but never past the point where every seat in play has
// passed in a row: nothing could change any more, and that seat keeps the turn.
void StartGame(Game& game, Host& host);

// Steps the turn on after a move has reached the live level (ChosenMove.to its destination):
// the first of the other seats clockwise that is in check and can escape moves next, a seat in
// check that cannot is mated on the spot; the match ends at the second mate in singles, at the
// first in doubles.
void AdvanceTurn(Game& game, Host& host);

// Whether a person plays the seat to move: its PlayerType is human, or, for a seat that was
// mated, its mater's is.
bool PersonToMove(const Game& game);

// The seat to move, a computer seat whose search found nothing, passes, as a seat with no
// acceptable move does: the host is told why, the turn goes to the next seat in play with nothing
// chosen, and the surface is repainted. The turn that then begins is
// a new one: a person without an acceptable move passes it too (see StartGame).
void PassTurn(Game& game, Host& host);

}  // namespace korvani
