/*
 * Finds which levels of the game's five tables an operation wrote by comparing a snapshot taken
 * before it with the state after it. Only values are compared, so a write shows up only where it
 * leaves a different value. The prepared position therefore fills the board and two of the maps
 * above the level with junk, which real contents replace visibly.
 */
#include "tests/support/scratch_writes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/owner_map.h"
#include "game/piece.h"

namespace korvani::testing {

Writes Changed(const Game& before, const Game& after) {
  Writes changed;
  for (int level = 0; level < kLevels; ++level) {
    if (!(before.Board[level] == after.Board[level])) changed.insert({'B', level});
    if (!(before.OwnerMap[level] == after.OwnerMap[level])) changed.insert({'O', level});
    if (!(before.MoveTargets[level] == after.MoveTargets[level])) changed.insert({'T', level});
    if (!(before.OwnAttackCount[level] == after.OwnAttackCount[level])) {
      changed.insert({'A', level});
    }
    if (!(before.EnemyAttackCount[level] == after.EnemyAttackCount[level])) {
      changed.insert({'E', level});
    }
  }
  return changed;
}

void PrepareDropOnlyCheck(Fixture& f, int level) {
  f.Level(level).Put(1, 9, "K1").Put(2, 9, "P1").Put(2, 8, "P1").Put(1, 2, "R3").Put(7, 7, "R2");
  f.Hand(1, Gold, 1);
  Game& g = f.game();
  for (int l = level + 1; l < kLevels; ++l) {
    std::memset(g.Board[l].cell, 55, Position::kCells);
    std::memset(g.OwnerMap[l].cell, 7, Position::kCells);
    std::memset(g.MoveTargets[l].cell, 7, SquareMap::kCells);
  }
  // Built before the caller takes its snapshot, so filling this map does not count as a write by
  // the operation.
  BuildOwnerMap(g, level);
}

void ExpectScratchWithin(int level, int depth, const std::set<char>& own,
                         const std::function<void(Game&)>& operation, const char* name,
                         bool must_reach) {
  Fixture f;
  PrepareDropOnlyCheck(f, level);
  const Game before = f.game();
  operation(f.game());
  // Depth 0 has no deeper level to reach, so it starts out satisfied.
  bool reached = depth == 0 || !must_reach;
  for (const auto& [table, written] : Changed(before, f.game())) {
    // With level 2 and depth 1, tables named in `own` may change at 2 and every table at 3; a
    // change at 1 or 4 fails.
    const bool allowed =
        (written == level && own.count(table)) || (written > level && written <= level + depth);
    EXPECT_TRUE(allowed) << name << " on level " << level << " wrote " << table << written
                         << ", deeper than its scratch depth " << depth;
    reached = reached || written == level + depth;
  }
  EXPECT_TRUE(reached) << name << " on level " << level << " never used level " << level + depth;
}

}  // namespace korvani::testing
