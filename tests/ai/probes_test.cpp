// The lookahead probes: the check filter, mate in one, forced mate, the previous seat's mate.

#include "ai/probes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ForcedMateOfSeatFour;

TEST(CheckSources, KingOnTheCentre) {
  struct Case {
    int x, y;
    const char* piece;
    bool passes;
  };
  const Case cases[] = {
      {7, 7, "S1", true},   // the corner of the 5 x 5 block
      {8, 7, "S1", false},  // just outside it
      {3, 3, "S1", true},  {2, 2, "+S1", false}, {5, 1, "G1", true},  // the King's column
      {1, 5, "G1", true},                                             // the King's row
      {1, 1, "R1", true},                                             // a Rook anywhere
      {9, 8, "+R4", true},                                            // a Dragon anywhere
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Put(5, 5, "K3").Put(c.x, c.y, c.piece);
    RefreshOwnerMap(f.game(), 1);
    const Bitboard sources = CheckSources(f.game().Derived[1], IndexOf(Square(5, 5)));
    EXPECT_EQ(sources.Has(IndexOf(Square(c.x, c.y))), c.passes) << c.x << "," << c.y;
  }
}

// Seat 3's King in the corner beside seat 1's Gold; a Gold dropped on (9, 8) mates it.
void CornerDropMate(Fixture& f) { f.Put(8, 8, "G1").Put(9, 9, "K3").Hand(1, Gold, 1); }

TEST(CanMateInOne, FindsADropMateButNeverAFaceDownKing) {
  Fixture f;
  CornerDropMate(f);
  EXPECT_TRUE(CanMateInOne(f.game(), 1, Attacker(Seat{1}), Victim(Seat{3})));
  EXPECT_FALSE(CanMateInOne(f.game(), 1, Attacker(Seat{3}), Victim(Seat{1})));
  f.Put(9, 9, "+K3").Mated(3, 2);
  EXPECT_FALSE(CanMateInOne(f.game(), 1, Attacker(Seat{1}), Victim(Seat{3})));
}

TEST(CanMateInOne, MissesACheckUncoveredByAMoveOutsideTheKingZone) {
  Fixture f;
  // Seat 3's King boxed in at the top; seat 1's Gold on (5, 5) screens its Rook on (5, 9).
  f.Put(5, 1, "K3").Put(4, 1, "R3").Put(6, 1, "R3").Put(4, 2, "P3").Put(6, 2, "P3");
  f.Put(5, 9, "R1").Put(5, 5, "G1");
  Game& g = f.game();
  EXPECT_FALSE(CanMateInOne(g, 1, Attacker(Seat{1}), Victim(Seat{3})));
  // Stepping the Gold aside to (4, 5), outside the zone, would mate.
  PlayOnNextLevel(g, 1, Seat{1}, Move(Square(5, 5), Square(4, 5), 0));
  EXPECT_TRUE(IsMated(g, 2, Seat{3}));
}

TEST(CanMateInOne, FindsACheckUncoveredByAMoveInsideTheKingZone) {
  Fixture f;
  // Seat 1 has mated seats 3 and 4, whose Kings lie face down beside seat 2's King on (5, 1).
  // Seat 3's Silver, now seat 1's, screens seat 1's Rook on (5, 9); taking seat 2's Pawn on
  // (6, 1) it steps aside without attacking the King itself, and the Rook mates. Seat 3's other
  // Silver guards (6, 1), seat 1's Gold (6, 2); neither can give check itself.
  f.Put(5, 1, "K2").Put(4, 1, "+K3").Put(4, 2, "+K4").Mated(3, 1).Mated(4, 1);
  f.Put(5, 2, "S3").Put(6, 1, "P2").Put(5, 9, "R1").Put(6, 3, "G1").Put(7, 2, "S3");
  Game& g = f.game();
  ASSERT_FALSE(InCheck(g, 1, Seat{2}));
  EXPECT_TRUE(CanMateInOne(g, 1, Attacker(Seat{1}), Victim(Seat{2})));
  PlayOnNextLevel(g, 1, Seat{1}, Move(Square(5, 2), Square(6, 1), 0));
  EXPECT_TRUE(IsMated(g, 2, Seat{2}));
}

TEST(CheckForcesMate, EveryEscapeStillLosesOnlyWithTheGoldInHand) {
  Fixture f;
  ForcedMateOfSeatFour(f);
  Game& g = f.game();
  ASSERT_TRUE(InCheck(g, 1, Seat{4}));
  ASSERT_TRUE(CanEscape(g, 1, Seat{4}));
  EXPECT_TRUE(CheckForcesMate(g, 1, Attacker(Seat{1}), Victim(Seat{4})));
  f.Hand(1, Gold, 0);
  EXPECT_FALSE(CheckForcesMate(g, 1, Attacker(Seat{1}), Victim(Seat{4})));
}

TEST(CanMatePreviousSeat, SkipsAMatedSeat) {
  Fixture f;
  CornerDropMate(f);
  f.Put(5, 1, "K4");
  Game& g = f.game();
  EXPECT_FALSE(CanMatePreviousSeat(g, 1, Seat{1}));  // seat 4 is the target and cannot be mated
  f.Put(5, 1, "+K4").Mated(4, 2);
  const Position before = g.Board[1];
  EXPECT_TRUE(CanMatePreviousSeat(g, 1, Seat{1}));  // seat 4 is out: seat 3 is the target
  EXPECT_EQ(g.Board[1], before);
}

}  // namespace
}  // namespace korvani
