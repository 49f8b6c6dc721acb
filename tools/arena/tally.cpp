#include "tools/arena/tally.h"

#include <algorithm>

namespace korvani {

GamePairings PairingsOf(const ArenaGameSetup& setup, const GameOutcome& result) {
  GamePairings pairings;
  if (!result.finished) return pairings;
  auto strength = [&](int place) {
    return static_cast<int8_t>(StrengthIndex(setup.types[result.standing[place]]));
  };
  if (setup.mode == kSingles) {
    for (int better = 1; better <= 4; ++better) {
      for (int worse = better + 1; worse <= 4; ++worse) {
        if (strength(better) == strength(worse)) continue;
        pairings.push_back({{strength(better), 0}, {strength(worse), 0}, 1});
      }
    }
  } else {
    Pairing team{{strength(1), strength(2)}, {strength(3), strength(4)}, 2};
    std::sort(team.winners.begin(), team.winners.end());
    std::sort(team.losers.begin(), team.losers.end());
    pairings.push_back(team);
  }
  return pairings;
}

void ArenaTally::Add(const ArenaGameSetup& setup, const GameOutcome& result) {
  ++games;
  doubles = doubles || setup.mode == kDoubles;
  plies += result.plies;
  finished += result.finished;
  for (const Seat seat : kAllSeats) ++strengths[StrengthIndex(setup.types[seat])].seats;
  if (result.finished) {
    for (int place = 1; place <= 4; ++place) {
      StrengthTally& t = strengths[StrengthIndex(setup.types[result.standing[place]])];
      ++t.placed;
      t.place_sum += place;
      // In doubles both partners of the winning team count as first.
      t.firsts += place == 1 || (setup.mode == kDoubles && place == 2);
    }
  }
  pairings.Add(PairingsOf(setup, result));
}

void ArenaTally::AddThinkTimes(const std::array<ThinkTimes, kStrengths>& think_ms) {
  for (int s = 0; s < kStrengths; ++s) strengths[s].think_ms.Add(think_ms[s]);
}

}  // namespace korvani
