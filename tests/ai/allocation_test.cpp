// The search runs without touching the heap, at every strength.

#include <gtest/gtest.h>

#include "ai/search.h"
#include "ai/strengths.h"
#include "game/movement.h"
#include "game/seat.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

TEST(Allocation, ComputerMoveAllocatesNothing) {
  testing::Fixture f(3);
  f.Initial().Turn(1);
  Game& g = f.game();
  for (const Seat seat : kAllSeats) g.PlayerType[seat] = static_cast<PlayerType>(seat + 1);
  // Sixty plies clockwise, the check rule left out: enough for captures, drops and checks, and
  // for every strength to run its probes.
  const std::size_t before = testing::AllocationCount();
  for (int ply = 0; ply < 60; ++ply) {
    const Seat seat = g.SeatToMove();
    if (ComputerMove(g)) ApplyMove(g, 1, seat, g.ChosenMove);
    g.GameState = TurnState(NextSeat(seat));
  }
  EXPECT_EQ(testing::AllocationCount(), before);
}

}  // namespace
}  // namespace korvani
