// Check, attacked squares, the king zone and escapes.

#include "game/check.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/attack.h"
#include "game/bitboard.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/random.h"
#include "tests/support/fixture.h"
#include "tests/support/reference_rules.h"

namespace korvani {
namespace {

using testing::Fixture;
namespace reference = testing::reference;

TEST(InCheck, Cases) {
  struct Case {
    const char* name;
    std::vector<testing::Placed> pieces;  // x, y, piece; seat 1's King stands on (5, 5)
    int mode;
    std::vector<std::array<int, 2>> mated;  // seat, by
    bool in_check;
  };
  const Case cases[] = {
      {"pawn beside, stepping elsewhere", {{6, 5, "P3"}}, kSingles, {}, false},
      {"pawn whose step lands on the king", {{5, 4, "P3"}}, kSingles, {}, true},
      {"rook on an open row at distance 4", {{9, 5, "R2"}}, kSingles, {}, true},
      {"rook on an open column at distance 4", {{5, 1, "R4"}}, kSingles, {}, true},
      {"rook blocked by an own piece", {{9, 5, "R2"}, {7, 5, "P1"}}, kSingles, {}, false},
      {"rook blocked by another seat's piece", {{1, 5, "R3"}, {3, 5, "P4"}}, kSingles, {}, false},
      {"rook blocked by a fallen king", {{5, 9, "+R3"}, {5, 7, "+K4"}}, kSingles, {}, false},
      {"dragon diagonal step", {{6, 6, "+R4"}}, kSingles, {}, true},
      {"partner's rook on an open line", {{5, 1, "R3"}}, kDoubles, {}, true},
      {"partner's gold beside", {{5, 6, "G3"}}, kDoubles, {}, true},
      {"own rook on the line", {{5, 1, "R1"}}, kSingles, {}, false},
      {"fallen king beside", {{5, 4, "+K3"}}, kSingles, {}, false},
      {"seat 2's pawn owned by seat 1 as mater", {{4, 5, "P2"}}, kSingles, {{2, 1}}, false},
      {"seat 3's pawn now owned by its mater 2", {{5, 4, "P3"}}, kSingles, {{3, 2}}, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Put(5, 5, "K1").Mode(c.mode);
    for (const testing::Placed& p : c.pieces) f.Put(p);
    for (const auto& m : c.mated) f.Mated(m[0], m[1]);
    EXPECT_EQ(InCheck(f.game(), 1, Seat{1}), c.in_check) << c.name;
  }
}

TEST(InCheck, AMatedSeatWithItsKingFaceDownIsNeverInCheck) {
  Fixture f;
  f.Put(5, 5, "+K1").Put(5, 4, "P3").Put(5, 1, "R3").Mated(1, 3);
  for (int level = 1; level <= 3; ++level) {
    f.game().Board[level].CopyFrom(f.game().Board[1]);
    MarkLevelChanged(f.game(), level);
    EXPECT_FALSE(InCheck(f.game(), level, Seat{1}));
    EXPECT_FALSE(CanEscape(f.game(), level, Seat{1}));
  }
}

TEST(Attacked, SeesEveryOtherOwnerAndIgnoresTheSeatsOwn) {
  Fixture f;
  f.Put(3, 3, "P1").Put(3, 4, "P3").Put(8, 3, "R2").Put(9, 9, "R4");
  Game& g = f.game();
  RefreshOwnerMap(g, 1);
  auto attacked = [&](Seat seat, int x, int y) { return Attacked(g, 1, seat, IndexOf({x, y})); };
  EXPECT_TRUE(attacked(kBottomSeat, 3, 3));  // seat 2's Rook down the open row
  EXPECT_TRUE(attacked(kLeftSeat, 3, 5));    // seat 3's Pawn steps onto (3, 5)
  EXPECT_FALSE(attacked(kTopSeat, 3, 5));    // ...but not from seat 3's own view
  EXPECT_FALSE(attacked(kBottomSeat, 5, 5));
}

TEST(KingZone, HoldsTheBlockRowAndColumnOfTheKingAsThePlainRulesDo) {
  EXPECT_EQ(kSquareSets.king_zone[IndexOf({5, 5})].Count(), 21);
  EXPECT_EQ(kSquareSets.king_zone[IndexOf({9, 1})].Count(), 18);
  for (int kx = 1; kx <= 9; ++kx) {
    for (int ky = 1; ky <= 9; ++ky) {
      Fixture f;
      f.Put(kx, ky, KingCode(kBottomSeat));
      std::vector<Square> zone;
      for (const int square : kSquareSets.king_zone[IndexOf({kx, ky})]) {
        zone.push_back(SquareOfIndex(square));
      }
      EXPECT_EQ(zone, reference::KingZone(reference::FromGame(f.game()), kBottomSeat))
          << kx << "," << ky;
    }
  }
}

TEST(FindingTheKing, TwoKingsOfOneFacing_TheHigherColumnOrInOneColumnTheUpperIsTaken) {
  Fixture f;
  Game& g = f.game();
  f.Put(2, 5, "K1").Put(7, 8, "K1").Put(7, 3, "K1");
  RefreshOwnerMap(g, 1);
  EXPECT_EQ(g.Derived[1].king[kBottomSeat], IndexOf({7, 3}));
  f.Put(8, 3, "R3");  // seat 3's Rook beside the King taken
  EXPECT_TRUE(InCheck(g, 1, Seat{1}));
  // A King face down is no longer found.
  f.Put(2, 5, ".").Put(7, 8, ".").Put(7, 3, "+K1");
  RefreshOwnerMap(g, 1);
  EXPECT_EQ(g.Derived[1].king[kBottomSeat], -1);
}

TEST(FindingTheKing, AgreesWithThePlainRulesScanOnEveryRowAndIgnoresHandCounts) {
  Random r(9);
  for (int trial = 0; trial < 3000; ++trial) {
    Fixture f;
    Game& g = f.game();
    // One to three Kings of a seat anywhere on the board, row 9 included, other codes round them,
    // and hand counts that equal the King's code (a count of 4 is seat 1's King code).
    const Seat seat = static_cast<Seat>(1 + r(4));
    for (int k = 0, n = 1 + r(3); k < n; ++k) f.Put(1 + r(9), 1 + r(9), KingCode(seat));
    for (int k = 0; k < 10; ++k) {
      const int x = 1 + r(9), y = 1 + r(9);
      if (g.Board[1].at(x, y) == 0) f.Put(x, y, PieceCode(r(4), 1 + r(8)));
    }
    for (int s = 1; s <= 4; ++s) f.Hand(s, King, KingCode(seat) <= 5 ? KingCode(seat) : 4);
    if (r(4) == 0) {  // sometimes no King at all
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
          if (g.Board[1].at(x, y) == KingCode(seat)) f.Put(x, y, 0);
        }
      }
    }
    RefreshOwnerMap(g, 1);
    const Square want = reference::KingOf(reference::FromGame(g), seat);
    EXPECT_EQ(g.Derived[1].king[seat], want.x == 0 ? -1 : IndexOf(want)) << trial;
  }
}

TEST(CanEscape, ARookCheckAnsweredOnlyByADropInBetween) {
  Fixture f;
  // Seat 1's King in the corner, boxed by its own Pawns; seat 3's Rook checks down the column.
  f.Put(1, 9, "K1").Put(2, 9, "P1").Put(2, 8, "P1").Put(1, 2, "R3").Put(2, 1, "G3").Put(9, 9, "K3");
  Game& g = f.game();
  ASSERT_TRUE(InCheck(g, 1, Seat{1}));
  EXPECT_FALSE(CanEscape(g, 1, Seat{1}));  // empty hand: mated
  f.Hand(1, Silver, 1);
  EXPECT_TRUE(CanEscape(g, 1, Seat{1}));
}

TEST(CanEscape, ByCapturingTheCheckerWithAFarPieceOnTheKingsLine) {
  Fixture f;
  f.Put(1, 9, "K1").Put(2, 9, "P1").Put(2, 8, "P1").Put(1, 5, "R3").Put(2, 1, "G3").Put(9, 5, "R2");
  Game& g = f.game();
  ASSERT_TRUE(InCheck(g, 1, Seat{1}));
  EXPECT_FALSE(CanEscape(g, 1, Seat{1}));
  // A Rook of seat 1 far away on the checker's row: it lands in the zone (the King's column).
  f.Put(9, 5, "R1");
  EXPECT_TRUE(CanEscape(g, 1, Seat{1}));
}

}  // namespace
}  // namespace korvani
