// The rules run without touching the heap: a batch of move generation, check and escape tests
// makes no call of operator new.

#include <gtest/gtest.h>

#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

TEST(Allocation, RulesAllocateNothing) {
  testing::Fixture f;
  f.Initial();
  Game& g = f.game();
  const std::size_t before = testing::AllocationCount();
  for (int round = 0; round < 50; ++round) {
    BuildOwnerMap(g, 1);
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        if (g.Board[1].at(x, y) != 0) GenerateTargets(g, 1, Square(x, y));
      }
    }
    for (const Seat seat : kAllSeats) {
      InCheck(g, 1, seat);
      CanEscape(g, 1, seat);
      Attacked(g, 1, seat, IndexOf(Square(5, 5)));
    }
    PlayOnNextLevel(g, 1, Seat{1}, Move(Square(5, 7), Square(5, 6), 0));
  }
  EXPECT_EQ(testing::AllocationCount(), before);
}

}  // namespace
}  // namespace korvani
