#include "tools/arena/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/arena/rating.h"
#include "tools/cli/command_line.h"

namespace korvani {

namespace {

const char* const kStrengthNames[kStrengths] = {"pink (2)", "yellow (3)", "yellow-green (4)",
                                                "blue (5)"};

}  // namespace

Interval Wilson(int64_t wins, int64_t n) {
  if (n == 0) return {};
  constexpr double z = 1.959963984540054;  // the normal distribution's 97.5% point
  const double count = static_cast<double>(n);
  const double p = static_cast<double>(wins) / count;
  const double denominator = 1 + z * z / count;
  const double centre = (p + z * z / (2.0 * count)) / denominator;
  const double spread =
      z * std::sqrt(p * (1 - p) / count + z * z / (4.0 * count * count)) / denominator;
  return {std::max(0.0, centre - spread), std::min(1.0, centre + spread)};
}

std::string Summarize(const ArenaTally& tally, double wall_seconds) {
  const auto ratings = FitRatings(tally.pairings, 200, 12345);

  std::string out;
  out += Format("%-18s %6s %8s %-22s %-22s %8s %8s %8s\n", "strength", "seats", "avg.place",
                tally.doubles ? "team wins (95%)" : "1st places (95%)", "Elo (95%)", "median",
                "p99", "max ms");
  for (int s = 0; s < kStrengths; ++s) {
    const StrengthTally& t = tally.strengths[s];
    if (t.seats == 0) continue;
    const Interval firsts_interval = Wilson(t.firsts, t.placed);
    const double share = t.placed ? static_cast<double>(t.firsts) / t.placed : 0;
    const std::string placing =
        t.placed ? Format("%.2f", static_cast<double>(t.place_sum) / t.placed) : "-";
    const std::string firsts = Format("%5.1f%% [%4.1f, %4.1f]", 100 * share,
                                      100 * firsts_interval.low, 100 * firsts_interval.high);
    const Rating& r = ratings[s];
    const std::string elo = r.present ? Format("%+5.0f [%+.0f, %+.0f]", r.elo, r.low, r.high) : "-";
    out += Format("%-18s %6lld %8s %-22s %-22s %8.3f %8.3f %8.3f\n", kStrengthNames[s],
                  static_cast<long long>(t.seats), placing.c_str(), firsts.c_str(), elo.c_str(),
                  t.think_ms.Quantile(0.5), t.think_ms.Quantile(0.99), t.think_ms.Quantile(1.0));
  }
  const auto games = static_cast<long long>(tally.games);
  out += Format("games %lld: %lld finished, %lld stopped at the ply cap; %.1f plies a game\n",
                games, static_cast<long long>(tally.finished), games - tally.finished,
                games ? static_cast<double>(tally.plies) / static_cast<double>(games) : 0.0);
  out += Format("%.1f games per second (%.2f s)\n",
                wall_seconds > 0 ? static_cast<double>(games) / wall_seconds : 0.0, wall_seconds);
  return out;
}

}  // namespace korvani
