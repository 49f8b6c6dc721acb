// An operation given level L writes only its own level's allowed maps and the scratch levels
// above it, so tests on a level never disturb the levels their callers still need.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "game/check.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/scratch.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// (table, level) pairs; tables: B Board, O OwnerMap, T MoveTargets, Z KingZone, A
// OwnAttackCount, E EnemyAttackCount.
using Writes = std::set<std::pair<char, int>>;

// Every level of every table that differs between two games.
Writes Changed(const Game& before, const Game& after) {
  Writes changed;
  for (int level = 0; level < kLevels; ++level) {
    if (!(before.Board[level] == after.Board[level])) changed.insert({'B', level});
    if (!(before.OwnerMap[level] == after.OwnerMap[level])) changed.insert({'O', level});
    if (!(before.MoveTargets[level] == after.MoveTargets[level])) changed.insert({'T', level});
    if (!(before.KingZone[level] == after.KingZone[level])) changed.insert({'Z', level});
    if (!(before.OwnAttackCount[level] == after.OwnAttackCount[level]))
      changed.insert({'A', level});
    if (!(before.EnemyAttackCount[level] == after.EnemyAttackCount[level])) {
      changed.insert({'E', level});
    }
  }
  return changed;
}

// A position in check on `level` that only a drop answers; every level above it holds junk
// that the operation must overwrite before it reads it, or leave alone.
void Prepare(Fixture& f, int level) {
  f.Level(level).Put(1, 9, 4).Put(2, 9, 1).Put(2, 8, 1).Put(1, 2, 23).Put(7, 7, 13).Hand(1, Gold,
                                                                                         1);
  Game& g = f.game();
  for (int l = level + 1; l < kLevels; ++l) {
    std::memset(g.Board[l].cell, 55, Position::kCells);
    std::memset(g.OwnerMap[l].cell, 7, Position::kCells);
    std::memset(g.MoveTargets[l].cell, 7, SquareMap::kCells);
    std::memset(g.KingZone[l].cell, 7, SquareMap::kCells);
  }
  BuildOwnerMap(g, level);
}

// Runs the operation on `level` of a prepared game and checks that it wrote only the maps of its
// own level that it names and, above it, nothing past level + depth; and that it did reach
// level + depth, so the table cannot claim more than the operation uses either.
void ExpectScratchWithin(int level, int depth, const std::set<char>& own,
                         const std::function<void(Game&)>& operation, const char* name) {
  Fixture f;
  Prepare(f, level);
  const Game before = f.game();
  operation(f.game());
  bool reached = depth == 0;
  for (const auto& [table, written] : Changed(before, f.game())) {
    const bool allowed =
        (written == level && own.count(table)) || (written > level && written <= level + depth);
    EXPECT_TRUE(allowed) << name << " on level " << level << " wrote " << table << written
                         << ", deeper than its scratch depth " << depth;
    reached = reached || written == level + depth;
  }
  EXPECT_TRUE(reached) << name << " on level " << level << " never used level " << level + depth;
}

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
      {"AttacksSquare",
       kScratchDepth.AttacksSquare,
       {'O'},
       [](Game& g, int l) { AttacksSquare(g, l, kBottomSeat, Square(2, 8)); }},
      {"BuildKingZone",
       kScratchDepth.BuildKingZone,
       {'Z'},
       [](Game& g, int l) { EXPECT_EQ(BuildKingZone(g, l, kBottomSeat), Square(1, 9)); }},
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
