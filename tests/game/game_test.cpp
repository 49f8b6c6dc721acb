// A match copied without its scratch levels holds what the whole copy holds.

#include "game/game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/notation.h"
#include "game/owner_map.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

TEST(CopyMatch, HoldsTheMatchAndTheLiveLevelAsTheWholeCopyDoes) {
  int compared = 0;
  testing::ForRandomPositions(31, 6, 60, [&](Game& g, Seat) {
    // Into a Game whose every level holds another position, and whose scratch levels say their
    // maps are current.
    auto copy = std::make_unique<Game>(g);
    for (int level = 0; level < kLevels; ++level) {
      std::memset(copy->Board[level].cell, level, Position::kCells);
      copy->OwnerMapCurrent.Set(level, true);
    }
    CopyMatch(*copy, g);
    EXPECT_EQ(PositionText(*copy), PositionText(g));
    EXPECT_TRUE(copy->Board[0] == g.Board[0]);
    EXPECT_EQ(copy->OwnerMapCurrent[1], g.OwnerMapCurrent[1]);
    EXPECT_TRUE(copy->Derived[1] == g.Derived[1] && copy->OwnerMap[1] == g.OwnerMap[1]);
    for (int level = 2; level < kLevels; ++level) EXPECT_FALSE(copy->OwnerMapCurrent[level]);
    // The other match fields and the generator's state.
    EXPECT_EQ(copy->ChosenMove, g.ChosenMove);
    EXPECT_EQ(copy->Mover, g.Mover);
    EXPECT_EQ(copy->ClickPhase, g.ClickPhase);
    for (const Seat seat : kAllSeats) EXPECT_EQ(copy->PlayerType[seat], g.PlayerType[seat]);
    for (int place = 1; place <= kSeats; ++place)
      EXPECT_EQ(copy->Standing[place], g.Standing[place]);
    auto whole = std::make_unique<Game>(g);
    EXPECT_EQ(copy->random.Next(), whole->random.Next());
    ++compared;
  });
  EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace korvani
