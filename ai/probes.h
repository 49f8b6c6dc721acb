#pragma once
// Short lookahead probes for the stronger computer players: can a seat mate another in one
// move, does a check force mate, can the seat mate the seat before it.
//
// A probe given level L reads Board[L] and leaves it unchanged; it rewrites the maps of L named
// below and uses the levels above L as scratch, so it never disturbs a caller iterating on L.

#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// Whether the piece or hand kind on `from` is worth trying as a checking move against a King on
// `king`: a hand kind, a Rook or Dragon, a piece within two squares of the King either way, or
// one on the King's column or row.
bool CouldGiveCheck(const Game& game, int level, Square from, Square king);

// Whether the attacker has a move, landing in the victim's king zone, after which the attacker
// is not in check and the victim is mated. False when the victim has no upright King. Neither
// the Partner rule nor the pawn-drop rule is applied to the attacker's move. Rewrites OwnerMap,
// KingZone and MoveTargets of the level, so it takes the Game mutable; scratch as
// kScratchDepth.CanMateInOne says.
bool CanMateInOne(Game& game, int level, Attacker attacker, Victim victim);

// For a victim in check: whether every reply of the victim landing in its king zone that gets
// it out of check still lets the attacker mate it in one. Seats moving in between are ignored.
// Rewrites OwnerMap, KingZone and MoveTargets of the level; scratch as
// kScratchDepth.CheckForcesMate says.
bool CheckForcesMate(Game& game, int level, Attacker attacker, Victim victim);

// Whether the seat can mate in one the seat before it that is still in play (one further step
// back past a mated seat), tried on a copy; scratch as kScratchDepth.CanMatePreviousSeat says.
bool CanMatePreviousSeat(Game& game, int level, Seat seat);

}  // namespace korvani
