// Listing a seat's acceptable moves runs without touching the heap.

#include <gtest/gtest.h>

#include "flow/acceptable_moves.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"

namespace korvani {
namespace {

TEST(Allocation, AcceptableMovesAllocateNothing) {
  // The initial position, where the first try is accepted, and one where every try of seat 1
  // is refused, so that all of them are made.
  testing::Fixture opening;
  opening.Initial().Turn(1);
  testing::Fixture stuck;
  testing::EveryEscapeChecksThePartner(stuck.game());
  stuck.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook));  // seat 4's check
  const std::size_t before = testing::AllocationCount();
  int listed = 0;
  for (const Seat seat : kAllSeats) listed += AcceptableMoves(opening.game(), seat).size();
  const bool stuck_has_one = !AcceptableMoves(stuck.game(), kBottomSeat).empty();
  EXPECT_EQ(testing::AllocationCount(), before);
  EXPECT_EQ(listed, 4 * 9);  // each seat's nine opening moves, as perft counts them
  EXPECT_FALSE(stuck_has_one);
}

}  // namespace
}  // namespace korvani
