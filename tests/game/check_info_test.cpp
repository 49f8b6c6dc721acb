// The check information kept with each level, held to what playing the moves shows: the pieces
// giving check and the blockers on small positions; on positions of random play, MayReachAfter
// never missing an attack a move creates, UncoversKing answering as the move played out, and
// the drop squares that give check as the drops played out.

#include "game/check_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::ForEveryTry;
using testing::ForRandomPositions;

TEST(CheckInfo, TheCheckersAreEveryPieceThatReachesTheKing) {
  // Seat 1's King on 55: seat 3's Pawn in front steps onto it, seat 2's Rook reaches it down the
  // row, seat 4's Rook beyond seat 2's does not, nor does seat 3's Gold two squares away or the
  // seat's own Rook.
  testing::Fixture f;
  f.Put(5, 5, "K1").Put(5, 4, "P3").Put(2, 5, "R2").Put(1, 5, "R4").Put(5, 3, "G3");
  f.Put(5, 8, "R1");
  Game& g = f.game();
  RefreshOwnerMap(g, 1);
  const CheckInfo info = CheckInfoOf(g, 1, kBottomSeat);
  EXPECT_TRUE(info.checkers ==
              (Bitboard::Of(IndexOf(Square(5, 4))) | Bitboard::Of(IndexOf(Square(2, 5)))));
  // Two checks at once leave no square where a move of another piece answers them.
  EXPECT_TRUE(CheckAnswers(info, IndexOf(Square(5, 5)), Bitboard{}).Empty());
  // Without a King, there is nothing to tell.
  EXPECT_TRUE(CheckInfoOf(g, 1, kLeftSeat) == CheckInfo{});
}

TEST(MayReachAfter, NeverMissesAnAttackTheMoveGivesOrOpens) {
  int ruled_out = 0;
  int kept = 0;
  ForRandomPositions(12, 10, 60, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    for (const Seat other : kAllSeats) {
      const int king = g.Derived[1].king[other];
      if (other == seat || king < 0 || Attacked(g, 1, other, king)) continue;
      if (g.OwnerMap[1].cell[kSquareSets.cell[king]] == OwnerOfSeat(g, seat)) continue;
      ForEveryTry(g, 1, seat, [&](Move move) {
        if (g.Derived[1].kings[other].Has(IndexOf(move.to))) return;  // takes one of its Kings
        const bool may = MayReachAfter(CheckInfoOf(g, 1, other).lines, king, move,
                                       ArrivingCode(g.Board[1], seat, move));
        const PlayedMove played = PlayInPlace(g, 2, seat, move);
        const bool attacked = Attacked(g, 2, other, king);
        TakeBack(g, played);
        ASSERT_TRUE(may || !attacked) << ::testing::PrintToString(move) << " checks seat " << other;
        (may ? kept : ruled_out) += 1;
      });
    }
  });
  // Most tries are ruled out without playing them.
  EXPECT_GT(ruled_out, 10 * kept);
}

TEST(MayReachAfter, SeesTheArrivingPieceAndTheLineItLeaves) {
  struct Placed {
    Square at;
    int code;
  };
  struct Case {
    const char* name;
    std::vector<Placed> pieces;  // besides seat 1's King on (5, 9)
    Move move;                   // of seat 3, whose pieces step down the board
    bool may;
  };
  const Square silver = Square::Hand(kTopSeat, Silver);
  const Square gold = Square::Hand(kTopSeat, Gold);
  const Square rook = Square::Hand(kTopSeat, Rook);
  const Case cases[] = {
      {"a Gold dropped in front of it", {}, {gold, {5, 8}}, true},
      {"a Silver dropped beside it, which has no step sideways", {}, {silver, {4, 9}}, false},
      {"a Gold dropped two squares away", {}, {gold, {5, 7}}, false},
      {"a Rook dropped on its column", {}, {rook, {5, 3}}, true},
      {"a Rook dropped behind a piece", {{{5, 6}, 21}}, {rook, {5, 3}}, false},
      {"a Silver leaving the one square between it and a Rook",
       {{{4, 9}, 22}, {{1, 9}, 23}},
       {{4, 9}, {3, 8}},
       true},
      {"a Silver leaving a line a second piece still holds",
       {{{4, 9}, 22}, {{3, 9}, 1}, {{1, 9}, 23}},
       {{4, 9}, {3, 8}},
       false},
      {"a Silver moving far from it", {{{7, 3}, 22}}, {{7, 3}, {7, 4}}, false},
  };
  for (const Case& c : cases) {
    testing::Fixture f;
    f.Put(5, 9, "K1").Hand(3, Silver, 1).Hand(3, Gold, 1).Hand(3, Rook, 1);
    for (const Placed& p : c.pieces) f.Put(p.at.x, p.at.y, p.code);
    Game& g = f.game();
    BuildOwnerMap(g, 1);
    const int king = IndexOf(Square(5, 9));
    ASSERT_FALSE(Attacked(g, 1, kBottomSeat, king)) << c.name;
    const int arriving = ArrivingCode(g.Board[1], kTopSeat, c.move);
    EXPECT_EQ(MayReachAfter(CheckInfoOf(g, 1, kBottomSeat).lines, king, c.move, arriving), c.may)
        << c.name;
  }
}

TEST(CheckInfo, TheBlockersAreTheOnePieceBetweenTheKingAndALineAttacker) {
  struct Case {
    const char* name;
    Square rook;
    int rook_code;
    Square piece;
    Square other;  // another piece of seat 1, x = 0 for none
    bool opens;
  };
  // Seat 1's King on (5, 9), one of its Golds on `piece`, a Rook on `rook`.
  const Case cases[] = {
      {"the one piece between", {5, 2}, 23, {5, 6}, {}, true},
      {"along the row", {1, 9}, 13, {3, 9}, {}, true},
      {"off the Rook's line", {5, 2}, 23, {4, 6}, {5, 5}, false},
      {"another piece beyond it", {5, 2}, 23, {5, 6}, {5, 4}, false},
      {"another piece before it", {5, 2}, 23, {5, 6}, {5, 8}, false},
      {"the seat's own Rook", {5, 2}, 3, {5, 6}, {}, false},
  };
  for (const Case& c : cases) {
    testing::Fixture f;
    f.Put(5, 9, "K1").Put(c.rook.x, c.rook.y, c.rook_code).Put(c.piece.x, c.piece.y, 5);
    if (c.other.x != 0) f.Put(c.other.x, c.other.y, 1);
    Game& g = f.game();
    BuildOwnerMap(g, 1);
    ASSERT_FALSE(Attacked(g, 1, kBottomSeat, IndexOf(Square(5, 9)))) << c.name;
    EXPECT_EQ(CheckInfoOf(g, 1, kBottomSeat).lines.blockers.Has(IndexOf(c.piece)), c.opens)
        << c.name;
  }
}

TEST(UncoversKing, AnswersAsTheMovePlayedOut) {
  int uncovered = 0;
  int compared = 0;
  ForRandomPositions(15, 30, 80, [&](Game& g, Seat seat) {
    const int king = g.Derived[1].king[seat];
    if (king < 0) return;
    const CheckInfo info = CheckInfoOf(g, 1, seat);
    const Bitboard answers = CheckAnswers(info, king, g.Derived[1].kings[seat]);
    CopyLevel(g, 1, 2);
    ForEveryTry(g, 1, seat, [&](Move move) {
      // The moves of a King, and those that take one, change the King the scan finds.
      if (move.IsDrop() ? move.from.HandKind() == King : g.Board[1].at(move.from) == KingCode(seat))
        return;
      const int to = IndexOf(move.to);
      if (g.Derived[1].kings[seat].Has(to) || !answers.Has(to)) return;
      const bool said =
          UncoversKing(g.Derived[1], info, king, move.IsDrop() ? -1 : IndexOf(move.from), to);
      const PlayedMove played = PlayInPlace(g, 2, seat, move);
      ASSERT_EQ(said, KingAttacked(g, 2, seat)) << ::testing::PrintToString(move);
      TakeBack(g, played);
      uncovered += said;
      ++compared;
    });
  });
  EXPECT_GT(compared, 20000);
  EXPECT_GT(uncovered, 50);
}

TEST(CheckSquares, AreWhereADropGivesCheck) {
  int checks = 0;
  ForRandomPositions(16, 10, 60, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    for (const Seat other : kAllSeats) {
      const int king = g.Derived[1].king[other];
      if (other == seat || king < 0 || KingAttacked(g, 1, other)) continue;
      if (g.OwnerMap[1].cell[kSquareSets.cell[king]] == OwnerOfSeat(g, seat)) continue;
      const LinesThrough lines = CheckInfoOf(g, 1, other).lines;
      for (int kind = Pawn; kind <= Gold; ++kind) {
        const Square hand = Square::Hand(seat, kind);
        if (g.Board[1].at(hand) <= 0) continue;
        const Bitboard squares = CheckSquares(lines, PieceCode(Facing(seat), kind), king);
        for (const int to : TargetsOf(g, 1, hand)) {
          const PlayedMove played = PlayInPlace(g, 2, seat, Move(hand, SquareOfIndex(to)));
          ASSERT_EQ(squares.Has(to), KingAttacked(g, 2, other))
              << PieceLabel(kind) << " dropped on " << ::testing::PrintToString(SquareOfIndex(to));
          checks += squares.Has(to);
          TakeBack(g, played);
        }
      }
    }
  });
  EXPECT_GT(checks, 100);
}

}  // namespace
}  // namespace korvani
