/*
 * Folds finished and stopped games into the running counts that the tables are made from.
 * ArenaTally::Add counts seats for any game but places only for a finished one, then adds the
 * game's pairings by strength and by seat. Both kinds of pairing come from one template, which is
 * told who held each place.
 */
#include "tools/arena/tally.h"

#include <algorithm>

namespace korvani {

namespace {

// The pairings of a finished game whose places are held by `player_at(place)`.
template <typename PlayerAt>
GamePairings PairingsOfPlaces(GameMode mode, PlayerAt player_at) {
  GamePairings pairings;
  if (mode == kSingles) {
    for (int better = 1; better <= kSeats; ++better) {
      for (int worse = better + 1; worse <= kSeats; ++worse) {
        // Two seats of the same strength say nothing about its rating. With blue in places 1 and 2
        // and pink in 3 and 4, four pairings of blue over pink remain out of six.
        if (player_at(better) == player_at(worse)) continue;
        pairings.push_back({{player_at(better), 0}, {player_at(worse), 0}, 1});
      }
    }
    return pairings;
  }
  // Doubles: the first two places are the winning team.
  Pairing team{{player_at(1), player_at(2)}, {player_at(3), player_at(4)}, 2};
  // Sorted so that partners in either order count as the same team, both in the comparison below
  // and when results are grouped.
  std::sort(team.winners.begin(), team.winners.end());
  std::sort(team.losers.begin(), team.losers.end());
  if (team.winners != team.losers) pairings.push_back(team);
  return pairings;
}

}  // namespace

GamePairings StrengthPairings(GameMode mode, const SeatTypes& types, const GameOutcome& outcome) {
  if (!outcome.finished) return {};
  return PairingsOfPlaces(mode, [&](int place) {
    return static_cast<int8_t>(StrengthIndex(types[outcome.standing[place]]));
  });
}

GamePairings SeatPairings(GameMode mode, const GameOutcome& outcome) {
  if (!outcome.finished) return {};
  return PairingsOfPlaces(
      mode, [&](int place) { return static_cast<int8_t>(outcome.standing[place] - 1); });
}

void ArenaTally::Add(GameMode game_mode, const SeatTypes& types, const GameOutcome& outcome) {
  mode = game_mode;
  ++games;
  plies += outcome.plies;
  finished += outcome.finished;
  for (const Seat seat : kAllSeats) {
    StrengthTally& t = strengths[StrengthIndex(types[seat])];
    ++t.seats;
    ++seatings[StrengthIndex(types[seat])][seat];
  }
  if (outcome.finished) {
    std::array<int64_t, kStrengths> firsts_here{};
    std::array<bool, kStrengths> here{};
    for (int place = 1; place <= kSeats; ++place) {
      const Seat seat = outcome.standing[place];
      const int strength = StrengthIndex(types[seat]);
      // In doubles the first two places are the winning team.
      const bool first = place == 1 || (mode == kDoubles && place == 2);
      StrengthTally& t = strengths[strength];
      ++t.placed;
      t.place_sum += place;
      t.firsts += first;
      firsts_here[strength] += first;
      here[strength] = true;
      SeatTally& s = seats[seat];
      ++s.placed;
      s.place_sum += place;
      s.place_squares += place * place;
      s.firsts += first;
    }
    for (int strength = 0; strength < kStrengths; ++strength) {
      if (!here[strength]) continue;
      ++strengths[strength].games_placed;
      // The square is taken per game, after all its places are known: a strength with two firsts
      // in one game adds 4, but with one in each of two games adds 2.
      strengths[strength].first_squares += firsts_here[strength] * firsts_here[strength];
    }
  }
  strength_results.Add(StrengthPairings(mode, types, outcome));
  seat_results.Add(SeatPairings(mode, outcome));
}

void ArenaTally::AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms) {
  for (int s = 0; s < kStrengths; ++s) strengths[s].think_ms.Add(think_ms[s]);
}

}  // namespace korvani
