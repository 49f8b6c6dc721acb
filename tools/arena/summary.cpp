#include "tools/arena/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/arena/rating.h"

namespace korvani {

namespace {

const char* const kStrengthNames[kStrengths] = {"pink (2)", "yellow (3)", "yellow-green (4)",
                                                "blue (5)"};

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// Wilson score interval at 95% for `wins` out of `n`.
void Wilson(int wins, int n, double& low, double& high) {
  if (n == 0) {
    low = high = 0;
    return;
  }
  constexpr double z = 1.959963984540054;
  const double p = static_cast<double>(wins) / n;
  const double denominator = 1 + z * z / n;
  const double centre = (p + z * z / (2.0 * n)) / denominator;
  const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / denominator;
  low = std::max(0.0, centre - spread);
  high = std::min(1.0, centre + spread);
}

// The q-quantile of values sorted in increasing order.
double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

// The pairwise results a finished game gives: six in singles (every place above another),
// one team result in doubles.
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
    pairings.push_back({{strength(1), strength(2)}, {strength(3), strength(4)}, 2});
  }
  return pairings;
}

}  // namespace

std::string Summarize(const std::vector<ArenaGameSetup>& setups,
                      const std::vector<ArenaGameResult>& results, double wall_seconds) {
  struct Tally {
    int seats = 0;
    int placed = 0;
    int place_sum = 0;
    int firsts = 0;
    std::vector<double> think_ms;
  };
  Tally tally[kStrengths];
  std::vector<GamePairings> pairings;
  int finished = 0;
  long plies = 0;
  bool doubles = false;
  for (size_t i = 0; i < setups.size(); ++i) {
    const ArenaGameSetup& setup = setups[i];
    const ArenaGameResult& result = results[i];
    doubles = doubles || setup.mode == 2;
    plies += result.plies;
    finished += result.finished;
    for (int seat = 1; seat <= 4; ++seat) ++tally[setup.types[seat] - 2].seats;
    if (result.finished) {
      for (int place = 1; place <= 4; ++place) {
        Tally& t = tally[setup.types[result.standing[place]] - 2];
        ++t.placed;
        t.place_sum += place;
        // In doubles both partners of the winning team count as first.
        t.firsts += place == 1 || (setup.mode == 2 && place == 2);
      }
    }
    for (const ThinkTime& think : result.think_times) {
      tally[think.strength - 2].think_ms.push_back(think.seconds * 1000.0);
    }
    pairings.push_back(PairingsOf(setup, result));
  }
  const auto ratings = FitRatings(pairings, 200, 12345);

  std::string out;
  out += Format("%-18s %6s %8s %-22s %-22s %8s %8s %8s\n", "strength", "seats", "avg.place",
                doubles ? "team wins (95%)" : "1st places (95%)", "Elo (95%)", "median", "p99",
                "max ms");
  for (int s = 0; s < kStrengths; ++s) {
    Tally& t = tally[s];
    if (t.seats == 0) continue;
    double low = 0, high = 0;
    Wilson(t.firsts, t.placed, low, high);
    const double share = t.placed ? static_cast<double>(t.firsts) / t.placed : 0;
    const std::string placing =
        t.placed ? Format("%.2f", static_cast<double>(t.place_sum) / t.placed) : "-";
    const std::string firsts = Format("%5.1f%% [%4.1f, %4.1f]", 100 * share, 100 * low, 100 * high);
    const Rating& r = ratings[s];
    const std::string elo = r.present ? Format("%+5.0f [%+.0f, %+.0f]", r.elo, r.low, r.high) : "-";
    std::sort(t.think_ms.begin(), t.think_ms.end());
    const double median = Quantile(t.think_ms, 0.5);
    const double p99 = Quantile(t.think_ms, 0.99);
    const double max = Quantile(t.think_ms, 1.0);
    out += Format("%-18s %6d %8s %-22s %-22s %8.3f %8.3f %8.3f\n", kStrengthNames[s], t.seats,
                  placing.c_str(), firsts.c_str(), elo.c_str(), median, p99, max);
  }
  const int games = static_cast<int>(setups.size());
  out += Format("games %d: %d finished, %d stopped at the ply cap; %.1f plies a game\n", games,
                finished, games - finished, games ? static_cast<double>(plies) / games : 0.0);
  out += Format("%.1f games per second (%.2f s)\n", wall_seconds > 0 ? games / wall_seconds : 0.0,
                wall_seconds);
  return out;
}

}  // namespace korvani
