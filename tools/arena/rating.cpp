#include "tools/arena/rating.h"

#include <algorithm>
#include <cmath>

#include "game/random.h"

namespace korvani {

namespace {

constexpr double kEloPerNat = 400.0 / 2.302585092994046;  // 400 / ln 10

// Log-strengths by gradient ascent on the log-likelihood, with a weak pull towards 0 so that a
// strength that never lost (or never won) still gets a finite value.
std::array<double, kStrengths> FitLogStrengths(const std::vector<const GamePairings*>& games,
                                               const std::array<bool, kStrengths>& present) {
  std::array<double, kStrengths> theta{};
  constexpr double kPrior = 0.01;
  for (int iteration = 0; iteration < 500; ++iteration) {
    std::array<double, kStrengths> gradient{};
    std::array<double, kStrengths> curvature{};
    for (const GamePairings* game : games) {
      for (const Pairing& p : *game) {
        double a = 0, b = 0;
        for (int i = 0; i < p.side_size; ++i) {
          a += theta[p.winners[i]];
          b += theta[p.losers[i]];
        }
        const double lose = 1.0 / (1.0 + std::exp(a - b));  // chance the winners would have lost
        const double weight = lose * (1.0 - lose);
        for (int i = 0; i < p.side_size; ++i) {
          gradient[p.winners[i]] += lose;
          gradient[p.losers[i]] -= lose;
          curvature[p.winners[i]] += weight;
          curvature[p.losers[i]] += weight;
        }
      }
    }
    double largest_step = 0;
    for (int s = 0; s < kStrengths; ++s) {
      if (!present[s]) continue;
      const double step = (gradient[s] - kPrior * theta[s]) / (curvature[s] + kPrior);
      theta[s] += step;
      largest_step = std::max(largest_step, std::fabs(step));
    }
    if (largest_step < 1e-9) break;
  }
  double mean = 0;
  int count = 0;
  for (int s = 0; s < kStrengths; ++s) {
    if (present[s]) {
      mean += theta[s];
      ++count;
    }
  }
  if (count > 0) mean /= count;
  for (int s = 0; s < kStrengths; ++s) theta[s] = present[s] ? (theta[s] - mean) * kEloPerNat : 0;
  return theta;
}

}  // namespace

std::array<Rating, kStrengths> FitRatings(const std::vector<GamePairings>& games,
                                          int bootstrap_rounds, uint64_t seed) {
  std::array<bool, kStrengths> present{};
  std::vector<const GamePairings*> all;
  for (const GamePairings& game : games) {
    all.push_back(&game);
    for (const Pairing& p : game) {
      for (int i = 0; i < p.side_size; ++i) present[p.winners[i]] = present[p.losers[i]] = true;
    }
  }
  std::array<Rating, kStrengths> ratings{};
  if (all.empty()) return ratings;
  const auto fitted = FitLogStrengths(all, present);

  std::array<std::vector<double>, kStrengths> samples;
  Random random(seed);
  std::vector<const GamePairings*> resample(all.size());
  for (int round = 0; round < bootstrap_rounds; ++round) {
    for (auto& pick : resample) pick = all[random(static_cast<int>(all.size()))];
    const auto theta = FitLogStrengths(resample, present);
    for (int s = 0; s < kStrengths; ++s) samples[s].push_back(theta[s]);
  }
  for (int s = 0; s < kStrengths; ++s) {
    ratings[s].present = present[s];
    ratings[s].elo = fitted[s];
    ratings[s].low = ratings[s].high = fitted[s];
    if (samples[s].empty()) continue;
    std::sort(samples[s].begin(), samples[s].end());
    const auto quantile = [&](double q) {
      return samples[s][static_cast<size_t>(q * static_cast<double>(samples[s].size() - 1))];
    };
    ratings[s].low = quantile(0.025);
    ratings[s].high = quantile(0.975);
  }
  return ratings;
}

}  // namespace korvani
