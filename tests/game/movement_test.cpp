// Movement table, targets and move application. Promotion and the drop rules, which depend on
// the direction each seat plays in, are held for every seat in seat_directions_test.cpp.

#include "game/movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/bitboard.h"
#include "game/controlled_cells.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::Marked;
using Squares = std::vector<Square>;

Squares Targets(Fixture& f, int level, int x, int y) {
  BuildOwnerMap(f.game(), level);
  GenerateTargets(f.game(), level, Square(x, y));
  return Marked(f.game().MoveTargets[level]);
}

TEST(MovePattern, TurnsEachTableAQuarterTurnPerFacing) {
  struct Case {
    int code;
    Squares steps;  // single steps as (dx, dy), in dx-then-dy order
  };
  const Case cases[] = {
      {1, {{0, -1}}},
      {11, {{1, 0}}},
      {21, {{0, 1}}},
      {31, {{-1, 0}}},
      {12, {{-1, -1}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}},
      {22, {{-1, -1}, {-1, 1}, {0, 1}, {1, -1}, {1, 1}}},
      {32, {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 1}}},
      {15, {{-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}},
      {26, {{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}}},
      {37, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}}},
  };
  for (const Case& c : cases) {
    Squares steps;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (MovePattern(c.code, dx, dy) == 1) steps.emplace_back(dx, dy);
      }
    }
    EXPECT_EQ(steps, c.steps) << "code " << c.code;
  }
  for (int facing = 0; facing < 4; ++facing) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const bool orthogonal = (dx == 0) != (dy == 0);
        EXPECT_EQ(MovePattern(facing * 10 + Rook, dx, dy), orthogonal ? 2 : 0);
        EXPECT_EQ(MovePattern(facing * 10 + Dragon, dx, dy), orthogonal ? 2 : (dx != 0 ? 1 : 0));
        EXPECT_EQ(MovePattern(facing * 10 + FallenKing, dx, dy), 0);
        EXPECT_EQ(MovePattern(facing * 10 + King, dx, dy), dx != 0 || dy != 0 ? 1 : 0);
      }
    }
  }
}

TEST(GenerateTargets, ReachOnTheInitialPosition) {
  struct Case {
    int x, y;
    Squares targets;
  };
  const Case cases[] = {
      {5, 8, {}},                // seat 1's Rook, boxed in
      {5, 7, {{5, 6}}},          // seat 1's Pawn
      {3, 9, {{2, 8}, {3, 8}}},  // seat 1's Silver
      {3, 5, {{4, 5}}},          // seat 2's Pawn
      {7, 5, {{6, 5}}},          // seat 4's Pawn
      {5, 3, {{5, 4}}},          // seat 3's Pawn
  };
  Fixture f;
  f.Initial();
  for (const Case& c : cases) EXPECT_EQ(Targets(f, 1, c.x, c.y), c.targets) << c.x << "," << c.y;
}

TEST(GenerateTargets, RookSlidesStopAtOwnPiecesAndFallenKingsAndEndOnACapture) {
  Fixture f;
  f.Put(5, 5, "R1")      // seat 1's Rook
      .Put(5, 2, "P1")   // own Pawn above: stops short
      .Put(8, 5, "P3")   // seat 3's Pawn to the right: captured, slide ends
      .Put(9, 5, "P4")   // beyond the capture: never reached
      .Put(5, 7, "+K2")  // a FallenKing below: stops short
      .Put(2, 5, ".");
  EXPECT_EQ(
      Targets(f, 1, 5, 5),
      (Squares{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 3}, {5, 4}, {5, 6}, {6, 5}, {7, 5}, {8, 5}}));
}

TEST(GenerateTargets, ControlDecidesCapturesNotFacing) {
  // Seat 1 mated by seat 2: seat 2 moves seat 1's Pawns, still upwards, and cannot take them;
  // seat 3 can.
  Fixture f;
  f.Put(5, 5, "P1").Put(5, 4, "P1").Put(6, 5, "P2").Put(4, 4, "G3").Mated(1, 2).Mode(kDoubles);
  EXPECT_EQ(Targets(f, 1, 5, 5), Squares{});  // own piece ahead
  EXPECT_EQ(Targets(f, 1, 5, 4), (Squares{{5, 3}}));
  EXPECT_EQ(Targets(f, 1, 6, 5), (Squares{{7, 5}}));
  EXPECT_EQ(Targets(f, 1, 4, 4), (Squares{{3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 4}, {5, 5}}));
  // In doubles a partner's piece is a capture like any other: seat 1's Gold next to seat 3's.
  Fixture d;
  d.Mode(kDoubles).Put(5, 5, "G1").Put(5, 4, "K3");
  Targets(d, 1, 5, 5);
  EXPECT_EQ(d.game().MoveTargets[1].at(5, 4), 1);
}

TEST(ApplyMove, CapturesGoUnpromotedToTheMoversHandAndDropsTakeItsFacing) {
  Fixture f;
  Game& g = f.game();
  f.Put(5, 5, "R1").Put(5, 3, "+R3").Put(6, 6, "K3").Put(6, 7, "G1").Hand(3, Pawn, 2);
  ApplyMove(g, 1, Seat{1}, Move(Square(5, 5), Square(5, 3), 0));  // Rook takes a Dragon
  EXPECT_EQ(g.Board[1].at(5, 3), 3);
  EXPECT_EQ(g.Board[1].at(5, 5), 0);
  EXPECT_EQ(g.Board[1].at(Rook, 10), 1);
  ApplyMove(g, 1, Seat{2},
            Move(Square(6, 7), Square(6, 6), 0));  // seat 2, as seat 1's mater, takes seat 3's King
  EXPECT_EQ(g.Board[1].at(King, 11), 1);
  EXPECT_EQ(g.Board[1].at(6, 6), 5);                                  // the Gold keeps its Facing
  ApplyMove(g, 1, Seat{3}, Move(Square(Pawn, 12), Square(2, 2), 1));  // a drop ignores promote
  EXPECT_EQ(g.Board[1].at(2, 2), 21);
  EXPECT_EQ(g.Board[1].at(Pawn, 12), 1);
  f.Put(1, 9, "P1");
  ApplyMove(g, 1, Seat{1}, Move(Square(1, 9), Square(1, 8), 2));  // only promote = 1 promotes
  EXPECT_EQ(g.Board[1].at(1, 8), 1);
  ApplyMove(g, 1, Seat{1}, Move(Square(1, 8), Square(1, 7), 1));
  EXPECT_EQ(g.Board[1].at(1, 7), 6);
}

TEST(TargetsOf, WithinSomeSquaresIsTheWholeReachCutToThem) {
  // The two-pawn rule and the slides are worked out only for the lines through the squares
  // asked about, so each such set is asked of every source: single squares, each seat's king
  // zone, a column, a row.
  Random r(44);
  int compared = 0;
  testing::ForRandomPositions(45, 10, 60, [&](Game& g, Seat seat) {
    std::vector<Bitboard> sets = {Bitboard::Of(r(81)), Bitboard::Of(r(81)),
                                  kSquareSets.column[1 + r(9)], kSquareSets.row[1 + r(9)]};
    for (const Seat s : kAllSeats) {
      if (g.Derived[1].king[s] >= 0) sets.push_back(kSquareSets.king_zone[g.Derived[1].king[s]]);
    }
    AnyControlledCell(g, 1, seat, [&](Square from) {
      const Bitboard all = TargetsOf(g, 1, from);
      for (const Bitboard within : sets) {
        EXPECT_TRUE(TargetsOf(g, 1, from, within) == (all & within))
            << ::testing::PrintToString(from);
        ++compared;
      }
      return false;
    });
  });
  EXPECT_GT(compared, 20000);
}

}  // namespace
}  // namespace korvani
