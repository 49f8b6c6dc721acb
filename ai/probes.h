#pragma once
// Short lookahead probes for the stronger computer players: can a seat mate another in one
// move, does a check force mate, can the seat mate the seat before it.
//
// A probe given level L plays its tries on L itself and takes each back, so it leaves Board[L]
// and its derived state as they were and uses no level above L (kScratchDepth); it rebuilds
// the derived state of L first when that is stale, and writes no other map. A caller iterating
// on L with sets it took before the probe is not disturbed.
//
// Each returns a yes or no only, so a probe tries its moves in the order that costs least, and
// rules out without playing them the tries that cannot matter (a comment at each says by which
// rule of the game).

#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// Whether the piece or hand kind on `from` is worth trying as a checking move against a King on
// `king`: a hand kind, a Rook or Dragon, a piece within two squares of the King either way, or
// one on the King's column or row. With no King (x = 0), the hand kinds, Rooks and Dragons.
bool CouldGiveCheck(const Game& game, int level, Square from, Square king);

// Whether the attacker has a move, landing in the victim's king zone, from a source that
// CouldGiveCheck passes, after which the attacker is not in check and the victim is mated. False
// when the victim has no upright King. Neither the Partner rule nor the pawn-drop rule is applied
// to the attacker's move.
bool CanMateInOne(Game& game, int level, Attacker attacker, Victim victim);

// For a victim in check: whether every reply of the victim landing in its king zone that gets
// it out of check still lets the attacker mate it in one. Seats moving in between are ignored.
bool CheckForcesMate(Game& game, int level, Attacker attacker, Victim victim);

// Whether the seat can mate in one the seat before it that is still in play (one further step
// back past a mated seat).
bool CanMatePreviousSeat(Game& game, int level, Seat seat);

}  // namespace korvani
