// An operation given level L writes only its own level's allowed maps and the scratch levels
// above it, so tests on a level never disturb the levels their callers still need.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/check.h"
#include "game/scratch.h"
#include "tests/support/scratch_writes.h"

namespace korvani {
namespace {

using testing::ExpectScratchWithin;

TEST(ScratchLevels, EachOperationWritesNoDeeperThanTheTableSays) {
  struct Case {
    const char* name;
    int depth;
    std::set<char> own;  // the maps of its own level it rebuilds
    std::function<void(Game&, int)> operation;
  };
  const Case cases[] = {
      {"InCheck",
       kScratchDepth.InCheck,
       {'O'},
       [](Game& g, int l) { EXPECT_TRUE(InCheck(g, l, kBottomSeat)); }},
      {"CanEscape",
       kScratchDepth.CanEscape,
       {},
       [](Game& g, int l) { EXPECT_TRUE(CanEscape(g, l, kBottomSeat)); }},
  };
  for (const Case& c : cases) {
    // The live level, a middle one and the deepest the table lets the operation take.
    const int deepest = kLevels - 1 - c.depth;
    for (int l : {1, (1 + deepest) / 2, deepest}) {
      ASSERT_TRUE(FitsScratch(l, c.depth));
      ExpectScratchWithin(
          l, c.depth, c.own, [&](Game& g) { c.operation(g, l); }, c.name);
    }
    EXPECT_FALSE(FitsScratch(deepest + 1, c.depth)) << c.name;
  }
}

}  // namespace
}  // namespace korvani
