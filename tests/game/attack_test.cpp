// The attack test asked of positions not yet played, and the shortcuts built on it, held to what
// playing the moves shows on positions of random play: AttackedIn against the played position,
// MayAttackAfter and MayOpenLineTo never missing an attack a move creates, and the King's steps
// after another seat's move (KingStepAfter, FreeKingSteps) against the steps played out.

#include "game/attack.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::ForEveryTry;
using testing::ForRandomPositions;

// The squares the move changes, as a NearbyPosition.
NearbyPosition AfterMove(const Game& g, int level, Seat seat, Move move) {
  NearbyPosition after;
  // A dropped piece takes the owner standing for the dropping seat. A moved piece keeps the owner
  // recorded on the square it leaves, which need not match the colour in its code.
  const int owner = move.IsDrop() ? int{OwnerOfSeat(g, seat)} : g.OwnerMap[level].at(move.from);
  // A drop starts from the hand, so no board square empties and this set stays empty.
  if (!move.IsDrop()) after.emptied = Bitboard::Of(IndexOf(move.from));
  after.Put(IndexOf(move.to), ArrivingCode(g.Board[level], seat, move), owner);
  return after;
}

// Level 1 stays unplayed and is what AttackedIn reads together with `after`. Level 2 starts as its
// copy, has each move played on it and is taken back, so both answers start from the same position
// for every move.
TEST(AttackedIn, AgreesWithTheAttackTestOnThePositionPlayed) {
  int compared = 0;
  ForRandomPositions(11, 8, 50, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    ForEveryTry(g, 1, seat, [&](Move move) {
      const NearbyPosition after = AfterMove(g, 1, seat, move);
      const PlayedMove played = PlayInPlace(g, 2, seat, move);
      for (const Seat asker : kAllSeats) {
        // A stride of 4 visits squares 0, 4, ... 80. These 21 squares fall on every row and
        // column, at a quarter of the cost of a full scan.
        for (int square = 0; square < kBoardSquares; square += 4) {
          ASSERT_EQ(AttackedIn(g, 1, after, asker, square), Attacked(g, 2, asker, square))
              << ::testing::PrintToString(move) << " seat " << asker << " square "
              << ::testing::PrintToString(SquareOfIndex(square));
          ++compared;
        }
      }
      TakeBack(g, played);
    });
  });
  // A floor on the comparisons, so the test can't pass because the random play offered hardly any
  // moves.
  EXPECT_GT(compared, 500000);
}

// The guarantee runs one way. A "no" must mean that the King is not attacked after the move, while
// a "yes" may turn out wrong and only costs a played move.
TEST(MayAttackAfter, NeverMissesAnAttackTheMoveGivesOrOpens) {
  int ruled_out = 0;
  int kept = 0;
  ForRandomPositions(12, 10, 60, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    for (const Seat other : kAllSeats) {
      const int king = g.Derived[1].king[other];
      // Only a King that exists and is not yet attacked is used, so an attack seen after the move
      // must come from the move itself.
      if (other == seat || king < 0 || Attacked(g, 1, other, king)) continue;
      // A King held by the moving seat's owner is left out as well. kSquareSets.cell turns the 0
      // to 80 square index into the index the owner map uses.
      if (g.OwnerMap[1].cell[kSquareSets.cell[king]] == OwnerOfSeat(g, seat)) continue;
      ForEveryTry(g, 1, seat, [&](Move move) {
        if (g.Derived[1].kings[other].Has(IndexOf(move.to))) return;  // takes one of its Kings
        const bool may =
            MayAttackAfter(g, 1, other, king, move, ArrivingCode(g.Board[1], seat, move));
        const PlayedMove played = PlayInPlace(g, 2, seat, move);
        const bool attacked = Attacked(g, 2, other, king);
        // Taken back before the assertion, because a failing ASSERT leaves the lambda at once and
        // would otherwise leave the move standing on level 2.
        TakeBack(g, played);
        ASSERT_TRUE(may || !attacked) << ::testing::PrintToString(move) << " checks seat " << other;
        (may ? kept : ruled_out) += 1;
      });
    }
  });
  // Most tries are ruled out without playing them.
  EXPECT_GT(ruled_out, 10 * kept);
}

TEST(MayAttackAfter, SeesTheArrivingPieceAndTheLineItLeaves) {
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
  // A move that starts from a hand square is a drop, so these three serve as the `from` of the
  // drop cases.
  const Square silver = Square::Hand(kTopSeat, Silver);
  const Square gold = Square::Hand(kTopSeat, Gold);
  const Square rook = Square::Hand(kTopSeat, Rook);
  // The two ways to give check are covered: the arriving piece attacks, or the square it left
  // opens a line. When the Silver goes from (4, 9) to (3, 8), the Rook on (1, 9) sees along row 9
  // to the King on (5, 9). With a piece on (3, 9) the row stays shut, and the answer is no.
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
    // Built after the last piece is put, so the owners include the extra pieces of the case.
    BuildOwnerMap(g, 1);
    const int king = IndexOf(Square(5, 9));
    ASSERT_FALSE(Attacked(g, 1, kBottomSeat, king)) << c.name;
    const int arriving = ArrivingCode(g.Board[1], kTopSeat, c.move);
    EXPECT_EQ(MayAttackAfter(g, 1, kBottomSeat, king, c.move, arriving), c.may) << c.name;
  }
}

// The answer is yes only if the piece is alone between the King and another owner's line attacker.
// With the Rook on (5, 2) and the King on (5, 9), lifting the Gold from (5, 6) opens the column,
// but a further piece on (5, 4) or (5, 8) keeps it closed.
TEST(MayOpenLineTo, FindsTheOnePieceBetweenASquareAndALineAttacker) {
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
    const int king = IndexOf(Square(5, 9));
    // The King must start unattacked. This is why the case with the Gold off the line needs its
    // other piece on (5, 5), which blocks the Rook.
    ASSERT_FALSE(Attacked(g, 1, kBottomSeat, king)) << c.name;
    EXPECT_EQ(MayOpenLineTo(g, 1, kBottomSeat, king, IndexOf(c.piece)), c.opens) << c.name;
  }
}

// Whether some step of the seat's King escapes after the other seat's move, by playing both.
bool StepEscapesAfter(Game& g, Seat seat, Seat mover, Move move) {
  // Level 2 must equal level 1 on entry. The move and each step on top of it are undone in reverse
  // order, so the level is handed back as it came.
  const PlayedMove played = PlayInPlace(g, 2, mover, move);
  bool escapes = false;
  // The King and the owners are read after the move, since a capture or an arrival changes which
  // neighbouring squares can be entered.
  const int king = g.Derived[2].king[seat];
  const Bitboard steps =
      kSquareSets.neighbours[king].Without(g.Derived[2].owned[seat] | g.Derived[2].owned[kNoOwner]);
  for (const int step : steps) {
    const PlayedMove stepped =
        PlayInPlace(g, 2, seat, Move(SquareOfIndex(king), SquareOfIndex(step)));
    escapes = escapes || !KingAttacked(g, 2, seat);
    TakeBack(g, stepped);
  }
  TakeBack(g, played);
  return escapes;
}

// Two shortcuts are held to the same played-out truth. A known KingStepAfter answer must match it
// exactly, while OneStaysFree may miss an escape but must not claim one that isn't there.
TEST(KingStepAfter, AnswersAsTheStepsPlayedOutAndFreeStepsNeverClaimTooMuch) {
  int answered = 0;
  int free_found = 0;
  ForRandomPositions(13, 10, 60, [&](Game& g, Seat seat) {
    CopyLevel(g, 1, 2);
    for (const Seat victim : kAllSeats) {
      if (victim == seat || g.MatedBy[victim] != kNoSeat) continue;
      // Built once per victim and asked about every move. This holds because the steps are played
      // out on level 2, leaving the level 1 position it was built from as it was.
      FreeKingSteps free_steps(g, 1, victim);
      ForEveryTry(g, 1, seat, [&](Move move) {
        if (g.Derived[1].kings[victim].Has(IndexOf(move.to))) return;  // takes one of its Kings
        const StepAway answer = KingStepAfter(g, 1, victim, seat, move);
        const bool keeps = free_steps.OneStaysFree(move, ArrivingCode(g.Board[1], seat, move));
        // An unknown answer has nothing to compare, but the free-step shortcut must not claim an
        // escape here either.
        if (answer == StepAway::kUnknown) {
          EXPECT_FALSE(keeps);
          return;
        }
        const bool escapes = StepEscapesAfter(g, victim, seat, move);
        ASSERT_EQ(answer == StepAway::kCan, escapes)
            << ::testing::PrintToString(move) << " against seat " << victim;
        ASSERT_TRUE(!keeps || escapes) << ::testing::PrintToString(move);
        ++answered;
        free_found += keeps;
      });
    }
  });
  EXPECT_GT(answered, 50000);
  // More than half of the answered tries must be settled by the free-step shortcut. Without this,
  // one that said no every time would pass.
  EXPECT_GT(free_found, answered / 2);
}

// CanEscape also counts the King's own steps, so the two can be compared only where no such step
// escapes. Any escape left must then come from another move or a drop.
TEST(CanEscapeOtherwise, AgreesWithCanEscapeWhenNoStepOfTheKingEscapes) {
  int compared = 0;
  ForRandomPositions(14, 30, 80, [&](Game& g, Seat) {
    for (const Seat seat : kAllSeats) {
      if (!InCheck(g, 1, seat)) continue;
      const bool full = CanEscape(g, 1, seat);
      // Played out one by one, the King's steps (as CanEscape makes them) all stay in check?
      const int king = g.Derived[1].king[seat];
      bool step_escapes = false;
      // If another owner holds the King's square, the seat can't step with it, so no step is tried
      // and the position is still compared.
      if (g.OwnerMap[1].cell[kSquareSets.cell[king]] == seat) {
        CopyLevel(g, 1, 2);
        const Bitboard steps = kSquareSets.neighbours[king].Without(g.Derived[1].owned[seat] |
                                                                    g.Derived[1].owned[kNoOwner]);
        for (const int step : steps) {
          const PlayedMove p =
              PlayInPlace(g, 2, seat, Move(SquareOfIndex(king), SquareOfIndex(step)));
          step_escapes = step_escapes || !KingAttacked(g, 2, seat);
          TakeBack(g, p);
        }
      }
      if (step_escapes) continue;
      ASSERT_EQ(CanEscapeOtherwise(g, 1, seat), full) << "seat " << seat;
      ++compared;
    }
  });
  // The floor is low because only seats in check with no escaping King step reach the comparison.
  EXPECT_GT(compared, 30);
}

}  // namespace
}  // namespace korvani
