/*
 * Folds games one by one into running sums from which the tables and ratings are later worked out.
 * Every game counts towards games, plies and seats held, but places and first places come from
 * finished games alone. The spread of first places needs a whole game at once, so it is gathered
 * in local counts and added after the loop over places.
 */
#include "tools/arena/tally.h"

#include <algorithm>

namespace korvani {

PlacedGame PlacedGameOf(GameMode mode, const SeatTypes& types, const GameOutcome& outcome) {
  PlacedGame placed;
  placed.mode = mode;
  placed.finished = outcome.finished;
  // An unfinished game has no standing to read, so its places keep their defaults.
  if (!outcome.finished) return placed;
  for (int place = 1; place <= kSeats; ++place) {
    const Seat seat = outcome.standing[place];
    placed.strength[place - 1] = static_cast<int8_t>(StrengthIndex(types[seat]));
    placed.seat[place - 1] = static_cast<int8_t>(seat - 1);
  }
  return placed;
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
    std::array<int, kStrengths> seats_here{};
    std::array<std::array<int, 2>, kStrengths> on_team{};  // doubles: seats 1 and 3, 2 and 4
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
      ++seats_here[strength];
      // Seats 1 and 3 give 0, seats 2 and 4 give 1.
      ++on_team[strength][(seat - 1) % 2];
      SeatTally& s = seats[seat];
      ++s.placed;
      s.place_sum += place;
      s.place_squares += place * place;
      s.firsts += first;
    }
    for (int strength = 0; strength < kStrengths; ++strength) {
      if (seats_here[strength] == 0) continue;
      const auto& [odd, even] = on_team[strength];
      // Two seats on one team and one on the other give least 1, most 2. In singles, holding all
      // four seats gives 1 and 1, a spread of 0.
      const int least = mode == kDoubles ? std::min(odd, even) : seats_here[strength] == kSeats;
      const int most = mode == kDoubles ? std::max(odd, even) : 1;
      StrengthTally& t = strengths[strength];
      t.fixed_firsts += least;
      t.spread += most - least;
      t.spread_squares += (most - least) * (most - least);
      t.spread_won += firsts_here[strength] - least;
    }
  }
  results.Add(PlacedGameOf(mode, types, outcome));
}

void ArenaTally::AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms) {
  for (int s = 0; s < kStrengths; ++s) strengths[s].think_ms.Add(think_ms[s]);
}

}  // namespace korvani
