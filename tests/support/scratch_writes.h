#pragma once
// Checks an operation's scratch use against the scratch-depth table (game/scratch.h): given
// level L it may write the maps of L it names and any level L + 1 .. L + depth, nothing else.

#include <functional>
#include <set>
#include <utility>

#include "game/game.h"
#include "tests/support/fixture.h"

namespace korvani::testing {

// (table, level) pairs; tables: B Board, O OwnerMap, T MoveTargets, A OwnAttackCount, E
// EnemyAttackCount.
using Writes = std::set<std::pair<char, int>>;

// Every level of every table that differs between two games.
Writes Changed(const Game& before, const Game& after);

// Seat 1's King on (1, 9) behind its two Pawns, in check from seat 3's Rook on (1, 2), with a
// Gold in hand as the only answer; seat 2's Rook on (7, 7). Put on `level`; every level above
// holds junk that an operation must overwrite before it reads it, or leave alone.
void PrepareDropOnlyCheck(Fixture& f, int level);

// Runs the operation on `level` of the prepared game and checks that it wrote only the maps of
// its own level named in `own` and, above it, nothing past level + depth. With `must_reach`,
// also that it did use level + depth, so the table cannot claim more than the operation uses.
void ExpectScratchWithin(int level, int depth, const std::set<char>& own,
                         const std::function<void(Game&)>& operation, const char* name,
                         bool must_reach = true);

}  // namespace korvani::testing
