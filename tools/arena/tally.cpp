#include "tools/arena/tally.h"

#include <algorithm>

namespace korvani {

GamePairings PairingsOf(const ArenaGameSetup& setup, const ArenaGameResult& result) {
  GamePairings pairings;
  if (!result.finished) return pairings;
  auto strength = [&](int place) {
    return static_cast<int8_t>(setup.types[result.standing[place]] - kWeakestComputer);
  };
  if (setup.mode == 1) {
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

void ArenaTally::Add(const ArenaGameSetup& setup, const ArenaGameResult& result) {
  ++games;
  doubles = doubles || setup.mode == 2;
  plies += result.plies;
  finished += result.finished;
  for (int seat = 1; seat <= 4; ++seat) ++strengths[setup.types[seat] - 2].seats;
  if (result.finished) {
    for (int place = 1; place <= 4; ++place) {
      StrengthTally& t = strengths[setup.types[result.standing[place]] - 2];
      ++t.placed;
      t.place_sum += place;
      // In doubles both partners of the winning team count as first.
      t.firsts += place == 1 || (setup.mode == 2 && place == 2);
    }
  }
  for (const ThinkTime& think : result.think_times) {
    strengths[think.strength - 2].think_ms.Add(think.seconds * 1000.0);
  }
  pairings.Add(PairingsOf(setup, result));
}

}  // namespace korvani
