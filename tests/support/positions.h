#pragma once
// Named positions that more than one suite builds.

#include "game/game.h"
#include "tests/support/fixture.h"

namespace korvani::testing {

// Seat 1's Silver on (8, 2) checks seat 4's King on (7, 1). Its only escape is (7, 2): (6, 1)
// and (6, 2) are covered by seat 3's King on (5, 2), (8, 1) by the Silver, and the Silver itself
// by seat 3's Silver on (9, 1). After that escape a Gold dropped from seat 1's hand on (7, 3)
// mates. Seat 1's own King sits in the corner (1, 9). On the fixture's chosen level.
void ForcedMateOfSeatFour(Fixture& f);

// From the initial position on the live level: seat 1's centre Pawn moved up from (5, 7) to
// (5, 4), and seat 1, a human, to move with nothing chosen. Taking seat 3's Pawn on (5, 3) then
// may promote, so the move asks the promotion question.
void CentrePawnBeforePromotion(Game& game);

// Doubles, seat 4 to move: its Rook on (5, 5) comes down to (5, 9) and checks seat 1's King in
// the corner (1, 9), walled in by its own Pawns on (1, 8) and (2, 8). Seat 1's Silver on (4, 8)
// answers the check by taking the Rook or stepping between on (3, 9), but it also stands between
// seat 2's Rook on (9, 8) and seat 3's King on (3, 8): every escape leaves the partner in check,
// so seat 1 has no acceptable move. Without seat 2's Rook (`partner_pinned` false) taking the
// Rook is a move seat 1 may make. Seats 2 and 4 have their Kings in the top corners. On the live
// level, with nothing chosen; the player types are left as they are.
void EveryEscapeChecksThePartner(Game& game, bool partner_pinned = true);

}  // namespace korvani::testing
