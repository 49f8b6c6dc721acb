#pragma once
// What a mate does to the board: the victim's King turned face down, its hand handed to the
// seat that mated it, and its pieces controlled by that seat from then on.

#include "game/game.h"
#include "game/seat.h"

namespace korvani {

// Turns the seat's upright King face down on the level: in each column the first of its Facing
// (normally its one King; a captured King it dropped stands in another column and turns too).
void TurnKingFaceDown(Game& game, int level, Seat seat);

// Moves every piece of the victim's hand into the hand of the attacker that mated it.
void TransferHand(Game& game, int level, Victim victim, Attacker captor);

// What a mate does to the level's board: the victim's King face down, its hand to the mater.
// MatedBy is left alone, for a caller that compares boards under the owners of before the mate.
void HandOverOnBoard(Game& game, int level, Victim victim, Attacker mater);

// The whole hand-over of a mate on the level, as the turn rule makes it after finding the mate:
// the board's part, then MatedBy set, after which every level's maps are stale. The places are
// the flow's business.
void HandOver(Game& game, int level, Victim victim, Attacker mater);

}  // namespace korvani
