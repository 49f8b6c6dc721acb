// The match fields saved and put back as one value: every field as it was, and what is known of
// the levels' derived state as it stands, forgotten when MatedBy changes back.

#include "game/game.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/match_fields.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/player_type.h"
#include "tests/support/random_positions.h"

namespace korvani {
namespace {

TEST(MatchFields, PutBackEveryFieldAndKeepWhatIsKnownOfTheLevels) {
  int compared = 0;
  testing::ForRandomPositions(31, 6, 60, [&](Game& live, Seat seat) {
    auto g = std::make_unique<Game>(live);
    const auto before = std::make_unique<Game>(live);
    const MatchFields saved = SaveMatchFields(*g);
    // Another match's fields in their place, and the levels' derived state made anew.
    g->GameState = kStateOver;
    g->Mover = NextSeat(seat);
    g->ClickPhase = 1;
    g->ChosenMove = Move(Square(1, 1), Square(2, 2), 1);
    for (const Seat other : kAllSeats) g->PlayerType[other] = kHuman;
    for (int place = 1; place <= kSeats; ++place) g->Standing[place] = seat;
    g->random.Next();
    ForgetOwnerMaps(*g);
    RefreshOwnerMap(*g, 1);
    RefreshOwnerMap(*g, 3);
    const LevelFlags known = g->OwnerMapCurrent;

    RestoreMatchFields(*g, saved);
    EXPECT_EQ(PositionText(*g), PositionText(*before));
    EXPECT_EQ(g->Mover, before->Mover);
    EXPECT_EQ(g->ClickPhase, before->ClickPhase);
    EXPECT_EQ(g->ChosenMove, before->ChosenMove);
    for (const Seat other : kAllSeats) EXPECT_EQ(g->PlayerType[other], before->PlayerType[other]);
    for (int place = 1; place <= kSeats; ++place)
      EXPECT_EQ(g->Standing[place], before->Standing[place]);
    EXPECT_EQ(g->random.Next(), before->random.Next());
    EXPECT_EQ(g->OwnerMapCurrent.bits, known.bits) << "the levels are as they were made";

    // A seat mated since: putting MatedBy back hands its pieces back, so no level's owner map
    // holds any more.
    g->MatedBy[seat] = NextSeat(seat);
    RestoreMatchFields(*g, saved);
    EXPECT_EQ(g->MatedBy[seat], before->MatedBy[seat]);
    EXPECT_EQ(g->OwnerMapCurrent.bits, 0);
    ++compared;
  });
  EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace korvani
