#pragma once
// Short lookahead probes for the stronger computer players: can a seat mate another in one
// move, does a check force mate, can the seat mate the seat before it.
//
// A probe given level L reads Board[L] and leaves it unchanged; it rewrites the maps of L named
// below and uses the levels above L as scratch, so it never disturbs a caller iterating on L.

#include "game/game.h"

namespace korvani {

// Whether the piece or hand kind on (x, y) is worth trying as a checking move against a King on
// (king_x, king_y): a hand kind, a Rook or Dragon, a piece within two squares of the King
// either way, or one on the King's column or row.
bool CouldGiveCheck(const Game& game, int level, int x, int y, int king_x, int king_y);

// Whether the attacker has a move, landing in the victim's king zone, after which the attacker
// is not in check and the victim is mated. False when the victim has no upright King. Neither
// the Partner rule nor the pawn-drop rule is applied to the attacker's move. Rewrites OwnerMap,
// KingZone and MoveTargets of the level; scratch L + 1..L + 4 (levels 1..6).
bool CanMateInOne(Game& game, int level, int attacker, int victim);

// For a victim in check: whether every reply of the victim landing in its king zone that gets
// it out of check still lets the attacker mate it in one. Seats moving in between are ignored.
// Rewrites OwnerMap, KingZone and MoveTargets of the level; scratch L + 1..L + 5 (levels 1..5).
bool CheckForcesMate(Game& game, int level, int victim, int attacker);

// Whether the seat can mate in one the seat before it that is still in play (one further step
// back past a mated seat), tried on a copy. Scratch L + 1..L + 5 (levels 1..5).
bool CanMatePreviousSeat(Game& game, int level, int seat);

}  // namespace korvani
