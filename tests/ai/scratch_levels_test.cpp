// The probes and strengths given level L write only their own level's maps and the scratch
// levels the scratch-depth table gives them, so a search on a level never disturbs the levels
// its callers still need.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ai/probes.h"
#include "ai/strengths.h"
#include "ai/terms.h"
#include "game/scratch.h"
#include "tests/support/scratch_writes.h"

namespace korvani {
namespace {

using testing::ExpectScratchWithin;

TEST(ScratchLevels, EachProbeAndStrengthWritesNoDeeperThanTheTableSays) {
  struct Case {
    const char* name;
    int depth;
    std::set<char> own;  // the maps of its own level it rebuilds
    bool must_reach;     // the drop-only check makes it use its deepest level
    std::function<void(Game&, int)> operation;
  };
  const Case cases[] = {
      // Seat 3's Rook plays out its tries down the column, each a check to escape from.
      {"CanMateInOne",
       kScratchDepth.CanMateInOne,
       {'O', 'T'},
       true,
       [](Game& g, int l) {
         EXPECT_FALSE(CanMateInOne(g, l, Attacker(kTopSeat), Victim(kBottomSeat)));
       }},
      // The Gold dropped in between is a reply after which seat 3 looks for a mate in one.
      {"CheckForcesMate",
       kScratchDepth.CheckForcesMate,
       {'O', 'T'},
       true,
       [](Game& g, int l) {
         EXPECT_FALSE(CheckForcesMate(g, l, Attacker(kTopSeat), Victim(kBottomSeat)));
       }},
      // Seat 2's Rook onto seat 1's back row is a try against the seat before it.
      {"CanMatePreviousSeat",
       kScratchDepth.CanMatePreviousSeat,
       {},
       true,
       [](Game& g, int l) { EXPECT_FALSE(CanMatePreviousSeat(g, l, kLeftSeat)); }},
      {"ThreatenedMaterial",
       kScratchDepth.ThreatenedMaterial,
       {'O'},
       true,
       [](Game& g, int l) { ThreatenedMaterial(g, l, kBottomSeat); }},
      {"EvalPink",
       kScratchDepth.EvalPink,
       {'O'},
       true,
       [](Game& g, int l) { EvalPink(g, l, kBottomSeat); }},
      {"EvalYellow",
       kScratchDepth.EvalYellow,
       {'O'},
       true,
       [](Game& g, int l) { EvalYellow(g, l, kBottomSeat); }},
      {"EvalYellowGreen",
       kScratchDepth.EvalYellowGreen,
       {'O', 'A', 'E'},
       false,
       [](Game& g, int l) { EvalYellowGreen(g, l, kBottomSeat); }},
      {"EvalBlue",
       kScratchDepth.EvalBlue,
       {'O', 'T'},
       false,
       [](Game& g, int l) { EvalBlue(g, l, kBottomSeat); }},
  };
  for (const Case& c : cases) {
    // The live level, a middle one and the deepest the table lets the operation take.
    const int deepest = kLevels - 1 - c.depth;
    for (int l : {1, (1 + deepest) / 2, deepest}) {
      ExpectScratchWithin(
          l, c.depth, c.own, [&](Game& g) { c.operation(g, l); }, c.name, c.must_reach);
    }
  }
}

}  // namespace
}  // namespace korvani
