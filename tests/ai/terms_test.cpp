// Material, material under attack, reach and the attack-count maps, hanging pieces.

#include "ai/terms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ai/tries.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::Fixture;
using Pieces = std::vector<std::array<int, 3>>;  // x, y, code

TEST(Material, OnTheInitialPositionEverySeatHas370AndNothingIsAttacked) {
  Fixture f;
  f.Initial();
  for (const Seat seat : kAllSeats) {
    EXPECT_EQ(Material(f.game(), 1, seat), 370) << "seat " << seat;
    EXPECT_EQ(ThreatenedMaterial(f.game(), 1, seat), 0) << "seat " << seat;
  }
}

TEST(Material, CountsBoardPiecesHandsAndTheMatedSeatsPieces) {
  struct Case {
    const char* name;
    bool initial;
    Pieces pieces;
    std::vector<std::array<int, 3>> hand;   // seat, kind, count
    std::vector<std::array<int, 2>> mated;  // seat, by
    int seat;
    int material;
  };
  const Case cases[] = {
      {"a Pawn in hand adds 20 to the initial 370", true, {}, {{1, Pawn, 1}}, {}, 1, 390},
      {"a Dragon on the board", false, {{5, 5, 8}}, {}, {}, 1, 160},
      {"a captured Dragon is a Rook in hand", false, {}, {{1, Rook, 1}}, {}, 1, 130},
      {"two Golds and a King in hand", false, {}, {{1, Gold, 2}, {1, King, 1}}, {}, 1, 150},
      {"promoted pieces", false, {{1, 1, 6}, {2, 2, 7}}, {}, {}, 1, 135},
      {"another seat's pieces count nothing",
       false,
       {{5, 5, 18}, {6, 6, 25}},
       {{2, Gold, 1}},
       {},
       1,
       0},
      {"the mater owns the mated seat's pieces, not its fallen King",
       false,
       {{5, 5, 5}, {5, 9, 9}, {1, 1, 12}},
       {{2, Pawn, 1}},
       {{1, 2}},
       2,
       60 + 50 + 20},
      {"the mated seat owns nothing", false, {{5, 5, 5}, {5, 9, 9}}, {}, {{1, 2}}, 1, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (c.initial) f.Initial();
    for (const auto& p : c.pieces) f.Put(p[0], p[1], p[2]);
    for (const auto& h : c.hand) f.Hand(h[0], h[1], h[2]);
    for (const auto& m : c.mated) f.Mated(m[0], m[1]);
    EXPECT_EQ(Material(f.game(), 1, static_cast<Seat>(c.seat)), c.material) << c.name;
  }
}

TEST(ThreatenedMaterial, CountsEveryAttackedPieceInFullAndTheKingAsNothing) {
  Fixture f;
  // Seat 1's Gold attacked by seat 3's Pawn yet defended by its Silver; its King checked by a
  // Rook; its Pawn far away.
  f.Put(5, 5, "G1").Put(5, 4, "P3").Put(4, 6, "S1").Put(9, 9, "K1").Put(9, 1, "R3").Put(1, 9, "P1");
  EXPECT_EQ(ThreatenedMaterial(f.game(), 1, Seat{1}), 60);
  f.Put(3, 6, "P2");  // seat 2's Pawn now attacks the Silver as well
  EXPECT_EQ(ThreatenedMaterial(f.game(), 1, Seat{1}), 110);
}

TEST(Reach, SlidesStopOnTheFirstOccupantAndStepsCountOnce) {
  Fixture f;
  Game& g = f.game();
  // A Rook of seat 1 whose column ends at its own Pawn.
  f.Put(5, 9, "R1").Put(5, 6, "P1");
  BuildOwnerMap(g, 1);
  BuildOwnAttack(g, 1, Seat{1});
  const SquareMap& own = g.OwnAttackCount[1];
  EXPECT_EQ(own.at(5, 8), 1);
  EXPECT_EQ(own.at(5, 6), 1);  // the Pawn's square is defended...
  EXPECT_EQ(own.at(5, 5), 1);  // ...and the Pawn itself reaches the next
  EXPECT_EQ(own.at(5, 4), 0);  // nothing beyond
  EXPECT_EQ(own.at(1, 9), 1);
  EXPECT_EQ(own.at(9, 9), 1);

  // A Dragon alone: four diagonal steps and four slides to the edges, every square once.
  f.Clear().Put(5, 5, "+R4");
  BuildOwnerMap(g, 1);
  BuildEnemyAttack(g, 1, Seat{1});
  const SquareMap& enemy = g.EnemyAttackCount[1];
  int squares = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      EXPECT_LE(enemy.at(x, y), 1);
      squares += enemy.at(x, y);
    }
  }
  EXPECT_EQ(squares, 4 + 16);
  EXPECT_EQ(enemy.at(4, 4), 1);
  EXPECT_EQ(enemy.at(6, 6), 1);

  // A piece in hand reaches nothing: the map is cleared and nothing added.
  f.Clear().Hand(1, Rook, 1);
  BuildOwnerMap(g, 1);
  g.OwnAttackCount[1].at(1, 1) = 7;
  BuildOwnAttack(g, 1, Seat{1});
  EXPECT_EQ(g.OwnAttackCount[1], g.OwnAttackCount[0]);
}

TEST(Reach, EnemyMapLeavesOutTheSeatAndFallenKings) {
  Fixture f;
  Game& g = f.game();
  // Seat 1's Rook, seat 2's Pawn, a fallen King of seat 4 beside them.
  f.Put(5, 5, "R1").Put(3, 3, "P2").Put(6, 6, "+K4").Mated(4, 2);
  BuildOwnerMap(g, 1);
  BuildEnemyAttack(g, 1, Seat{1});
  EXPECT_EQ(g.EnemyAttackCount[1].at(4, 3), 1);
  int total = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) total += g.EnemyAttackCount[1].at(x, y);
  }
  EXPECT_EQ(total, 1);
}

TEST(Hanging, OwnAndEnemyValues) {
  struct Case {
    const char* name;
    Pieces pieces;
    int mode;
    int own;    // HangingOwn for seat 1
    int enemy;  // HangingEnemy for seat 1
  };
  const Case cases[] = {
      {"nothing attacked", {{5, 5, 5}, {9, 1, 21}}, kSingles, 0, 0},
      // Seat 3's Pawn attacks seat 1's Gold, which attacks it back.
      {"an undefended Gold", {{5, 5, 5}, {5, 4, 21}}, kSingles, 60, 10},
      {"the same Gold defended by a Silver", {{5, 5, 5}, {5, 4, 21}, {4, 6, 2}}, kSingles, 30, 10},
      {"a defended PromotedSilver", {{5, 5, 7}, {5, 4, 21}, {4, 6, 2}}, kSingles, 32, 10},
      // A defended Dragon under a Pawn of seat 3, an undefended Silver beside a Pawn of seat 2.
      {"a defended Dragon outweighs an undefended Silver",
       {{2, 2, 8}, {2, 1, 21}, {2, 3, 5}, {8, 8, 2}, {7, 8, 11}},
       kSingles,
       80,
       10},
      // The Silver comes first in the scan; half the Gold does not beat it.
      {"an undefended Silver outweighs a defended Gold",
       {{2, 5, 2}, {1, 5, 11}, {7, 5, 5}, {7, 4, 21}, {7, 6, 1}},
       kSingles,
       50,
       10},
      // Seat 3's Silver and seat 1's Gold attack each other.
      {"in doubles the Partner's piece counts as another's",
       {{5, 5, 5}, {5, 4, 22}},
       kDoubles,
       60,
       50},
      {"a piece that only its own owner defends counts half",
       {{5, 5, 5}, {5, 4, 22}, {5, 3, 25}},
       kSingles,
       60,
       25},
      {"a piece defended by a third seat counts half too",
       {{5, 5, 5}, {5, 4, 22}, {9, 4, 13}},
       kSingles,
       60,
       25},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Mode(c.mode);
    for (const auto& p : c.pieces) f.Put(p[0], p[1], p[2]);
    Game& g = f.game();
    BuildOwnerMap(g, 1);
    const ReachSets sets = ReachSetsOf(g, 1, Seat{1});
    EXPECT_EQ(HangingOwn(g, 1, Seat{1}, sets), c.own) << c.name;
    EXPECT_EQ(HangingEnemy(g, 1, Seat{1}, sets), c.enemy) << c.name;
  }
}

// The squares above zero of an attack-count map.
Bitboard Reached(const SquareMap& counts) {
  Bitboard reached;
  for (int square = 0; square < kBoardSquares; ++square) {
    if (counts.cell[square] > 0) reached |= kSquareSets.bit[square];
  }
  return reached;
}

// Every move and drop of the seat on random positions, mates and hand-overs among them: the reach
// sets after the move, worked out from the level before it, equal those made afresh on the level
// it is played on, and so do the pieces they leave hanging and under attack; the sets made afresh are the squares
// the attack-count maps count.
TEST(ReachSets, AfterEveryMoveTheyEqualARebuildAndTheAttackMaps) {
  int checked = 0;
  testing::ForRandomPositions(31, 10, 70, [&](Game& g, Seat seat) {
    LiveReach live;
    FindLiveReach(g, 1, seat, live);
    AnyControlledCell(g, 1, seat, [&](Square from) {
      return AnyTry(g, 1, from, [&](Move move) {
        const ReachSets derived = ReachSetsAfter(g, 1, live, move);
        const TermsAfter after(g, 1, seat, move, derived);
        PlayOnNextLevel(g, 1, seat, move);
        const ReachSets fresh = ReachSetsOf(g, 2, seat);
        const std::string where = MoveText(move) + " in " + PositionText(g);
        EXPECT_TRUE(derived == fresh) << where;
        EXPECT_EQ(after.HangingOwn(), HangingOwn(g, 2, seat, fresh)) << where;
        EXPECT_EQ(after.HangingEnemy(), HangingEnemy(g, 2, seat, fresh)) << where;
        EXPECT_EQ(ThreatenedMaterial(g, 2, seat, fresh), ThreatenedMaterial(g, 2, seat)) << where;
        BuildAttackMaps(g, 2, seat);
        EXPECT_TRUE(fresh.own == Reached(g.OwnAttackCount[2])) << where;
        EXPECT_TRUE(fresh.others == Reached(g.EnemyAttackCount[2])) << where;
        ++checked;
        return false;
      });
    });
  });
  EXPECT_GT(checked, 10000);
}

}  // namespace
}  // namespace korvani
