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

}  // namespace korvani::testing
