// The owner map kept current move by move is the map a rebuild makes, and a level whose board
// changed any other way is known stale.

#include "game/owner_map.h"

#include <gtest/gtest.h>

#include "game/movement.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

using testing::Fixture;

// Plays every move and drop of the seat from level 1 on level 2, with both promotion choices
// where the rules give one, and checks that the patched map equals a rebuild. Returns the
// number of moves checked.
int CheckEveryMoveOfSeat(Game& g, Seat seat) {
  int checked = 0;
  BuildOwnerMap(g, 1);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (g.OwnerMap[1].at(x, y) != seat) continue;
      const Square from(x, y);
      GenerateTargets(g, 1, from);
      const SquareMap targets = g.MoveTargets[1];
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          if (targets.at(tx, ty) != 1) continue;
          const Square to(tx, ty);
          const int option = from.IsHand() ? kCannotPromote : PromotionOption(g, 1, from, to);
          for (int promote = 0; promote <= 1; ++promote) {
            if (promote == 0 && option == kMustPromote) continue;
            if (promote == 1 && option == kCannotPromote) continue;
            PlayOnNextLevel(g, 1, seat, Move(from, to, promote));
            EXPECT_TRUE(g.OwnerMapCurrent[2]);
            EXPECT_TRUE(OwnerMapMatchesBoard(g, 2))
                << "seat " << seat << " from " << x << "," << y << " to " << tx << "," << ty;
            ++checked;
          }
        }
      }
    }
  }
  return checked;
}

TEST(OwnerMap, PatchedOnEveryMoveEqualsARebuildOnRandomPlay) {
  int checked = 0;
  testing::ForRandomPositions(
      77, 12, 60, [&](Game& g, Seat seat) { checked += CheckEveryMoveOfSeat(g, seat); });
  EXPECT_GT(checked, 10000);
}

TEST(OwnerMap, CurrentOnlyUntilTheBoardOrTheMatesChange) {
  Fixture f;
  f.Initial();
  Game& g = f.game();
  EXPECT_FALSE(g.OwnerMapCurrent[1]);
  RefreshOwnerMap(g, 1);
  EXPECT_TRUE(g.OwnerMapCurrent[1]);
  // A copy carries the map and what is known of it.
  CopyLevel(g, 1, 3);
  EXPECT_TRUE(g.OwnerMapCurrent[3]);
  EXPECT_TRUE(g.OwnerMap[3] == g.OwnerMap[1]);
  // A move keeps it current, on a current level and on a stale one alike.
  ApplyMove(g, 3, kBottomSeat, Move(Square(5, 7), Square(5, 6)));
  EXPECT_TRUE(g.OwnerMapCurrent[3]);
  EXPECT_TRUE(OwnerMapMatchesBoard(g, 3));
  MarkLevelChanged(g, 3);
  PlayOnNextLevel(g, 3, kBottomSeat, Move(Square(5, 6), Square(5, 5)));
  EXPECT_TRUE(g.OwnerMapCurrent[4]);
  EXPECT_TRUE(OwnerMapMatchesBoard(g, 4));
  // A hand-over changes who owns what on every level.
  f.Mated(2, 1);
  EXPECT_FALSE(g.OwnerMapCurrent[1]);
  EXPECT_FALSE(g.OwnerMapCurrent[4]);
  RefreshOwnerMap(g, 1);
  EXPECT_EQ(g.OwnerMap[1].at(1, 5), 1);  // seat 2's King, now under seat 1
}

}  // namespace
}  // namespace korvani
