// The initial position, the reset to it and the owner map.

#include "game/setup.h"

#include <gtest/gtest.h>

#include "game/owner_map.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// Rows run from y = 1 down and columns from x = 1. A code is ten times the Facing plus the kind,
// so 24 at (5, 1) is Facing 2's King and 1 at (5, 7) is Facing 0's Pawn.
constexpr int kInitialRows[9][9] = {
    {0, 0, 22, 25, 24, 25, 22, 0, 0},  {0, 0, 0, 21, 23, 21, 0, 0, 0},
    {12, 0, 0, 0, 21, 0, 0, 0, 32},    {15, 11, 0, 0, 0, 0, 0, 31, 35},
    {14, 13, 11, 0, 0, 0, 31, 33, 34}, {15, 11, 0, 0, 0, 0, 0, 31, 35},
    {12, 0, 0, 0, 1, 0, 0, 0, 32},     {0, 0, 0, 1, 3, 1, 0, 0, 0},
    {0, 0, 2, 5, 4, 5, 2, 0, 0},
};

TEST(ResetGame, PutsTheInitialPositionOnLevelsZeroAndOneAndKeepsTheChoices) {
  Fixture f;
  Game& g = f.game();
  g.PlayerType[1] = kBluePlayer;
  g.GameMode = kDoubles;
  g.MatedBy[2] = kTopSeat;
  g.Standing[4] = kLeftSeat;
  // The initial position leaves (5, 5) empty, so finding 14 there after the reset shows that level
  // 3 was neither cleared nor filled.
  f.Level(3).Put(5, 5, "K2");
  ResetGame(g);

  for (int level = 0; level <= 1; ++level) {
    for (int y = 1; y <= 9; ++y) {
      for (int x = 1; x <= 9; ++x) EXPECT_EQ(g.Board[level].at(x, y), kInitialRows[y - 1][x - 1]);
    }
    // Rows 10 to 13 hold the hands, one row per seat, and must start with nothing in them.
    for (int y = 10; y <= 13; ++y) {
      for (int x = 1; x <= 9; ++x) EXPECT_EQ(g.Board[level].at(x, y), 0);
    }
  }
  for (const Seat seat : kAllSeats) {
    EXPECT_EQ(g.MatedBy[seat], 0);
    EXPECT_EQ(g.Standing[seat], 0);
  }
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_EQ(g.PlayerType[1], 5);
  EXPECT_EQ(g.GameMode, kDoubles);
  EXPECT_EQ(g.Board[3].at(5, 5), 14);
}

TEST(ResetGame, EachArmyIsSeatOnesArmyTurnedOntoItsEdge) {
  Fixture f;
  f.Initial();
  const Position& b = f.game().Board[1];
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int v = b.at(x, y);
      // Only Facing 0's pieces lead the comparison. The Silver 2 on (3, 9), for one, must have 12
      // on (1, 3), 22 on (7, 1) and 32 on (9, 7).
      if (v == 0 || v >= 10) continue;
      EXPECT_EQ(b.at(10 - y, x), v + 10);
      EXPECT_EQ(b.at(10 - x, 10 - y), v + 20);
      EXPECT_EQ(b.at(y, 10 - x), v + 30);
    }
  }
}

TEST(InitTables, SetsTheStartUpValues) {
  // A bare Game, since a Fixture has already run InitTables in its constructor.
  Game g;
  InitTables(g);
  EXPECT_EQ(g.GameState, kStateStartUp);
  EXPECT_EQ(g.ComputerReady, 1);
  EXPECT_EQ(g.GameMode, kSingles);
  for (const Seat seat : kAllSeats) EXPECT_EQ(g.PlayerType[seat], seat);
}

TEST(BuildOwnerMap, GivesEachPieceItsFacingSeatAndHandsTheirRow) {
  Fixture f;
  f.Initial();
  Game& g = f.game();
  BuildOwnerMap(g, 1);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const int v = g.Board[1].at(x, y);
      // Nobody is mated here, so the owner is the Facing plus one: 34 gives 34 / 10 + 1 = 4. Empty
      // squares and empty hands give 0.
      EXPECT_EQ(g.OwnerMap[1].at(x, y), y <= 9 && v != 0 ? v / 10 + 1 : 0) << x << "," << y;
    }
  }
}

TEST(BuildOwnerMap, FollowsMatesOneStepAndNeverGivesAFallenKing) {
  Fixture f;
  // Seat 1 mated by seat 2, seat 2 later by seat 4; seat 3 mated by seat 2 elsewhere.
  f.Put(1, 1, "P1")
      .Put(2, 2, "+K1")
      .Put(3, 3, "P2")
      .Put(4, 4, "P3")
      .Put(5, 5, "+K3")
      .Put(6, 6, "K4");
  // MatedBy is followed once: seat 1's Pawn goes to seat 2 and stays there although seat 2 fell to
  // seat 4, which gains seat 2's own Pawn on (3, 3).
  f.Mated(1, 2).Mated(2, 4).Mated(3, 2);
  f.Hand(1, Pawn, 0).Hand(2, Gold, 2).Hand(4, Pawn, 1);
  Game& g = f.game();
  BuildOwnerMap(g, 1);
  EXPECT_EQ(g.OwnerMap[1].at(1, 1), 2);  // Facing 0 Pawn still seat 2's
  EXPECT_EQ(g.OwnerMap[1].at(2, 2), kNoOwner);
  EXPECT_EQ(g.OwnerMap[1].at(3, 3), 4);
  EXPECT_EQ(g.OwnerMap[1].at(4, 4), 2);
  EXPECT_EQ(g.OwnerMap[1].at(5, 5), kNoOwner);
  EXPECT_EQ(g.OwnerMap[1].at(6, 6), 4);
  EXPECT_EQ(g.OwnerMap[1].at(Pawn, 10), 0);
  EXPECT_EQ(g.OwnerMap[1].at(Gold, 11), 2);  // a hand row is always its own seat's
  EXPECT_EQ(g.OwnerMap[1].at(Pawn, 13), 4);

  f.Hand(4, Pawn, 0);  // a count that drops to 0 maps to 0 again
  BuildOwnerMap(g, 1);
  EXPECT_EQ(g.OwnerMap[1].at(Pawn, 13), 0);
}

}  // namespace
}  // namespace korvani
