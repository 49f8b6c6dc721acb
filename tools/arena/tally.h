#pragma once
// The running counts of an arena run: each finished game is folded in as it comes, so the
// memory a run needs does not grow with its number of games.

#include <array>
#include <cstdint>

#include "tools/arena/arena_game.h"
#include "tools/arena/rating.h"
#include "tools/arena/think_times.h"

namespace korvani {

struct StrengthTally {
  int64_t seats = 0;      // seats it held
  int64_t placed = 0;     // of those, in finished games
  int64_t place_sum = 0;  // sum of its places there
  int64_t firsts = 0;     // first places (in doubles: the winning team's two)
  ThinkTimes think_ms;
};

struct ArenaTally {
  std::array<StrengthTally, kStrengths> strengths;
  GameCounts pairings;  // the pairings of every game, for the ratings
  int64_t games = 0;
  int64_t finished = 0;
  int64_t plies = 0;
  bool doubles = false;

  void Add(const ArenaGameSetup& setup, const GameOutcome& result);
  void AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms);
};

// The pairwise results a finished game gives: in singles one for every place above another of
// a different strength, in doubles the winning team over the losing one. None when stopped.
GamePairings PairingsOf(const ArenaGameSetup& setup, const GameOutcome& result);

}  // namespace korvani
