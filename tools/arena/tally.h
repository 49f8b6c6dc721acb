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
  // For the interval of its first places. A game decides them between a least and a most that
  // its seating fixes (in singles at most one, and one for certain when it holds every seat; in
  // doubles those on either team), so the games, not the seats, are the trials: the least
  // summed over the finished games, and over them the spread from least to most, its square,
  // and the part of it won.
  int64_t fixed_firsts = 0;
  int64_t spread = 0;
  int64_t spread_squares = 0;
  int64_t spread_won = 0;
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
  GameCounts results;  // who held each place of every game, for the ratings
  int64_t games = 0;
  int64_t finished = 0;
  int64_t plies = 0;

  void Add(GameMode game_mode, const SeatTypes& types, const GameOutcome& outcome);
  void AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms);
};

// A game as the ratings see it: the strength and the seat of each place.
PlacedGame PlacedGameOf(GameMode mode, const SeatTypes& types, const GameOutcome& outcome);

}  // namespace korvani
