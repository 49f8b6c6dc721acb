// The derived state of a level (who holds which square, the Kings, material) kept move by move:
// what a move in place leaves is what a rebuild makes, a take-back restores the level to the
// byte, and the kept King and material agree with plain scans of the board.

#include "game/derived_state.h"

#include <gtest/gtest.h>

#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"
#include "tests/support/reference_rules.h"

namespace korvani {
namespace {

using testing::ForEveryTry;
using testing::ForRandomPositions;

TEST(DerivedState, MovesInPlaceMatchARebuildAndTakeBacksRestoreTheLevel) {
  int tries = 0;
  ForRandomPositions(5, 12, 60, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    const Position board = g.Board[2];
    const Position owners = g.OwnerMap[2];
    const DerivedState derived = g.Derived[2];
    ForEveryTry(g, 1, seat, [&](Move move) {
      const PlayedMove played = PlayInPlace(g, 2, seat, move);
      ASSERT_TRUE(OwnerMapMatchesBoard(g, 2)) << "after " << ::testing::PrintToString(move);
      // A reply of the next seat on top, taken back first.
      const Seat next = NextSeat(seat);
      AnyControlledCell(g, 2, next, [&](Square from) {
        const Bitboard targets = TargetsOf(g, 2, from);
        if (targets.Empty()) return false;
        const Move reply(from, SquareOfIndex(targets.Highest()), 0);
        const PlayedMove inner = PlayInPlace(g, 2, next, reply);
        EXPECT_TRUE(OwnerMapMatchesBoard(g, 2))
            << "after the reply " << ::testing::PrintToString(reply);
        TakeBack(g, inner);
        return true;
      });
      ASSERT_TRUE(OwnerMapMatchesBoard(g, 2))
          << "the reply to " << ::testing::PrintToString(move) << " taken back";
      TakeBack(g, played);
      ASSERT_TRUE(g.Board[2] == board) << ::testing::PrintToString(move);
      ASSERT_TRUE(g.OwnerMap[2] == owners) << ::testing::PrintToString(move);
      ASSERT_TRUE(g.Derived[2] == derived) << ::testing::PrintToString(move);
      ++tries;
    });
  });
  EXPECT_GT(tries, 20000);
}

TEST(DerivedState, KingsAndMaterialAgreeWithPlainScans) {
  int positions = 0;
  ForRandomPositions(6, 20, 80, [&](Game& g, Seat) {
    const Position& board = g.Board[1];
    for (const Seat seat : kAllSeats) {
      const Square found = testing::reference::KingOf(testing::reference::FromGame(g), seat);
      const int want_king = found.x == 0 ? -1 : IndexOf(found);
      ASSERT_EQ(g.Derived[1].king[seat], want_king) << "seat " << seat;
      // Material: the board pieces the seat controls, its own hand with the bonus.
      int material = 0;
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
          const int code = board.at(x, y);
          if (code != 0 && KindOf(code) != FallenKing && OwnerOfPiece(g, code) == seat) {
            material += PieceValue[KindOf(code)];
          }
        }
      }
      for (int kind = Pawn; kind <= Gold; ++kind) {
        material += board.at(Square::Hand(seat, kind)) * (PieceValue[kind] + kHandBonus);
      }
      ASSERT_EQ(g.Derived[1].material[seat], material) << "seat " << seat;
    }
    ++positions;
  });
  EXPECT_GT(positions, 1000);
}

}  // namespace
}  // namespace korvani
