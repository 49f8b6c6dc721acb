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
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// (table, level) pairs; tables: B Board, O OwnerMap, T MoveTargets, Z KingZone.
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

void ExpectWritesWithin(int level, const std::function<void(Game&)>& operation,
                        const Writes& allowed) {
  Fixture f;
  Prepare(f, level);
  const Game before = f.game();
  operation(f.game());
  for (const auto& write : Changed(before, f.game())) {
    EXPECT_TRUE(allowed.count(write))
        << "level " << level << " wrote " << write.first << write.second;
  }
}

TEST(ScratchLevels, EachOperationWritesOnlyWhatItMay) {
  for (int l : {1, 4, 7}) {
    ExpectWritesWithin(l, [l](Game& g) { EXPECT_TRUE(CanEscape(g, l, 1)); },
                       {{'B', l + 1},
                        {'O', l + 1},
                        {'T', l + 1},
                        {'Z', l + 1},
                        {'B', l + 2},
                        {'O', l + 2},
                        {'B', l + 3},
                        {'O', l + 3},
                        {'T', l + 3}});
  }
  for (int l : {1, 5, 9}) {
    const Writes allowed = {{'B', l + 1}, {'O', l + 1}, {'T', l + 1}};
    ExpectWritesWithin(
        l, [l](Game& g) { EXPECT_TRUE(InCheck(g, l, 1)); }, allowed);
    ExpectWritesWithin(
        l, [l](Game& g) { AttacksSquare(g, l, 1, 2, 8); }, allowed);
  }
  for (int l : {1, 10}) {
    ExpectWritesWithin(l,
                       [l](Game& g) {
                         int kx = 0, ky = 0;
                         BuildKingZone(g, l, 1, kx, ky);
                       },
                       {{'Z', l}});
  }
}

}  // namespace
}  // namespace korvani
