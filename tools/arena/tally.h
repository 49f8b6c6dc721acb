#pragma once
// The running counts of an arena run: each game is folded in as it comes, so the memory a run
// needs does not grow with its number of games. The same counts come from a run's games or from
// the records of many runs.

#include <array>
#include <cstdint>

#include "game/game.h"
#include "tools/arena/arena_game.h"
#include "tools/arena/rating.h"
#include "tools/arena/seat_types.h"
#include "tools/arena/think_times.h"

namespace korvani {

struct StrengthTally {
  int64_t seats = 0;      // seats it held
  int64_t placed = 0;     // of those, in finished games
  int64_t place_sum = 0;  // sum of its places there
  int64_t firsts = 0;     // first places; in doubles, its seats on the winning team
  // For the interval of its first places when it holds several seats of a game, whose results
  // go together: the finished games it was in, and the sum over them of the square of its first
  // places in each.
  int64_t games_placed = 0;
  int64_t first_squares = 0;
  ThinkTimes think_ms;
};

struct SeatTally {
  int64_t placed = 0;  // finished games
  int64_t place_sum = 0;
  int64_t place_squares = 0;
  int64_t firsts = 0;  // first places; in doubles, games its team won
};

struct ArenaTally {
  GameMode mode = kSingles;  // of every game folded in
  std::array<StrengthTally, kStrengths> strengths;
  std::array<SeatTally, kSeats + 1> seats;  // by Seat; index 0 unused
  // How often each strength sat in each seat (by Seat; index 0 unused).
  std::array<std::array<int64_t, kSeats + 1>, kStrengths> seatings{};
  GameCounts strength_results;  // the pairings of every game by strength, for their ratings
  GameCounts seat_results;      // and by seat (seat 1 as 0), for the seats' ratings
  int64_t games = 0;
  int64_t finished = 0;
  int64_t plies = 0;

  void Add(GameMode game_mode, const SeatTypes& types, const GameOutcome& outcome);
  void AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms);
};

// The pairwise results a finished game gives, by strength: in singles one for every place above
// another of a different strength, in doubles the winning team over the losing one (none when
// both teams hold the same strengths). None when stopped.
GamePairings StrengthPairings(GameMode mode, const SeatTypes& types, const GameOutcome& outcome);

// The same by seat (seat 1 as 0): in singles every place above another, in doubles seats 1 and
// 3 against 2 and 4.
GamePairings SeatPairings(GameMode mode, const GameOutcome& outcome);

}  // namespace korvani
