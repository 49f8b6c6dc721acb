// The attack test asked of positions not yet played, and the shortcuts built on it, held to what
// playing the moves shows on positions of random play: AttackedIn against the played position,
// and the King's steps after another seat's move (KingStepAfter, FreeKingSteps) against the steps
// played out.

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
