#include "tools/arena/rating.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "game/random.h"

namespace korvani {

namespace {

constexpr double kEloPerNat = 400.0 / 2.302585092994046;  // 400 / ln 10

// A weak pull of every log-strength towards 0: it keeps a strength that never lost (or never
// won) finite, and picks the mean-zero answer among the equally likely shifted ones.
constexpr double kPrior = 0.01;
constexpr int kMaxIterations = 100;
constexpr double kConverged = 1e-10;  // largest change of a mean-centred log-strength, in nats

using Vector = std::array<double, kStrengths>;
using Matrix = std::array<Vector, kStrengths>;

// How a pairing's log-odds depend on each strength: +1 per winner, -1 per loser.
Vector Direction(const Pairing& p) {
  Vector x{};
  for (int i = 0; i < p.side_size; ++i) {
    x[p.winners[i]] += 1;
    x[p.losers[i]] -= 1;
  }
  return x;
}

double Dot(const Vector& a, const Vector& b) {
  double sum = 0;
  for (int s = 0; s < kStrengths; ++s) sum += a[s] * b[s];
  return sum;
}

// The penalised log-likelihood of log-strengths `theta`.
double LogLikelihood(const std::vector<std::pair<Vector, double>>& terms, const Vector& theta) {
  double sum = -0.5 * kPrior * Dot(theta, theta);
  // log sigma(t) = -log(1 + exp(-t)), written to stay finite for large |t|.
  for (const auto& [x, count] : terms) {
    const double t = Dot(x, theta);
    sum -= count * (t > 0 ? std::log1p(std::exp(-t)) : -t + std::log1p(std::exp(t)));
  }
  return sum;
}

// Solves a x = b over the strengths marked present, where a is symmetric positive definite (the
// prior sees to that), by Gaussian elimination; the others get 0.
Vector Solve(Matrix a, Vector b, const std::array<bool, kStrengths>& present) {
  std::vector<int> idx;
  for (int s = 0; s < kStrengths; ++s)
    if (present[s]) idx.push_back(s);
  const size_t n = idx.size();
  for (size_t col = 0; col < n; ++col) {
    const int c = idx[col];
    for (size_t row = col + 1; row < n; ++row) {
      const int r = idx[row];
      const double factor = a[r][c] / a[c][c];
      for (size_t k = col; k < n; ++k) a[r][idx[k]] -= factor * a[c][idx[k]];
      b[r] -= factor * b[c];
    }
  }
  Vector x{};
  for (size_t col = n; col-- > 0;) {
    const int c = idx[col];
    double sum = b[c];
    for (size_t k = col + 1; k < n; ++k) sum -= a[c][idx[k]] * x[idx[k]];
    x[c] = sum / a[c][c];
  }
  return x;
}

Vector MeanCentred(const Vector& theta, const std::array<bool, kStrengths>& present) {
  double mean = 0;
  int count = 0;
  for (int s = 0; s < kStrengths; ++s) {
    if (present[s]) {
      mean += theta[s];
      ++count;
    }
  }
  if (count > 0) mean /= count;
  Vector centred{};
  for (int s = 0; s < kStrengths; ++s) centred[s] = present[s] ? theta[s] - mean : 0;
  return centred;
}

// A draw of SplitMix64 for the standard distributions.
struct Draws {
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() { return random.Next(); }
  Random random;
};

}  // namespace

void GameCounts::Add(const GamePairings& game, int64_t times) {
  patterns_[game] += times;
  games_ += times;
}

std::array<double, kStrengths> FitElo(const std::map<Pairing, double>& counts, int* iterations) {
  std::array<bool, kStrengths> present{};
  std::vector<std::pair<Vector, double>> terms;
  for (const auto& [pairing, count] : counts) {
    if (count <= 0) continue;
    for (int i = 0; i < pairing.side_size; ++i)
      present[pairing.winners[i]] = present[pairing.losers[i]] = true;
    terms.emplace_back(Direction(pairing), count);
  }

  // Newton's method on the penalised log-likelihood, which is strictly concave: each step
  // solves the local quadratic model and is halved until the likelihood rises, so the fit
  // converges whatever the data (two seats of each strength included).
  Vector theta{};
  double likelihood = LogLikelihood(terms, theta);
  int done = 0;
  while (done < kMaxIterations) {
    ++done;
    Vector gradient{};
    Matrix curvature{};
    for (int s = 0; s < kStrengths; ++s) {
      gradient[s] = -kPrior * theta[s];
      curvature[s][s] = kPrior;
    }
    for (const auto& [x, count] : terms) {
      const double lose = 1.0 / (1.0 + std::exp(Dot(x, theta)));  // chance of the other result
      const double weight = count * lose * (1.0 - lose);
      for (int s = 0; s < kStrengths; ++s) {
        gradient[s] += count * lose * x[s];
        for (int t = 0; t < kStrengths; ++t) curvature[s][t] += weight * x[s] * x[t];
      }
    }
    Vector step = Solve(curvature, gradient, present);
    Vector next{};
    double next_likelihood = likelihood;
    for (int halvings = 0; halvings < 60; ++halvings) {
      for (int s = 0; s < kStrengths; ++s) next[s] = theta[s] + step[s];
      next_likelihood = LogLikelihood(terms, next);
      if (next_likelihood >= likelihood) break;
      for (double& d : step) d *= 0.5;
    }
    const Vector before = MeanCentred(theta, present);
    const Vector after = MeanCentred(next, present);
    theta = next;
    likelihood = next_likelihood;
    double largest_change = 0;
    for (int s = 0; s < kStrengths; ++s)
      largest_change = std::max(largest_change, std::fabs(after[s] - before[s]));
    if (largest_change < kConverged) break;
  }
  if (iterations) *iterations = done;
  Vector elo = MeanCentred(theta, present);
  for (double& value : elo) value *= kEloPerNat;
  return elo;
}

double SortedQuantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))];
}

std::array<Rating, kStrengths> FitRatings(const GameCounts& games, int bootstrap_rounds,
                                          uint64_t seed) {
  std::array<Rating, kStrengths> ratings{};
  if (games.games() == 0) return ratings;
  std::vector<const GamePairings*> patterns;
  std::vector<int64_t> times;
  for (const auto& [pattern, count] : games.patterns()) {
    patterns.push_back(&pattern);
    times.push_back(count);
  }
  auto pairing_counts = [&](const std::vector<int64_t>& multiplicity) {
    std::map<Pairing, double> counts;
    for (size_t k = 0; k < patterns.size(); ++k) {
      if (multiplicity[k] == 0) continue;
      for (const Pairing& p : *patterns[k]) counts[p] += static_cast<double>(multiplicity[k]);
    }
    return counts;
  };
  for (const auto& [pattern, count] : games.patterns()) {
    for (const Pairing& p : pattern) {
      for (int i = 0; i < p.side_size; ++i)
        ratings[p.winners[i]].present = ratings[p.losers[i]].present = true;
    }
  }
  const auto fitted = FitElo(pairing_counts(times));

  // Each round draws as many whole games as were played, with replacement: a multinomial draw
  // over the game patterns, made one pattern at a time from the games still to draw.
  std::array<std::vector<double>, kStrengths> samples;
  Draws draws{Random(seed)};
  std::vector<int64_t> drawn(patterns.size());
  for (int round = 0; round < bootstrap_rounds; ++round) {
    int64_t left = games.games();
    int64_t weight_left = games.games();
    for (size_t k = 0; k < patterns.size(); ++k) {
      if (left == 0 || weight_left == times[k]) {
        drawn[k] = left;
      } else {
        std::binomial_distribution<int64_t> pick(
            left, static_cast<double>(times[k]) / static_cast<double>(weight_left));
        drawn[k] = pick(draws);
      }
      left -= drawn[k];
      weight_left -= times[k];
    }
    const auto elo = FitElo(pairing_counts(drawn));
    for (int s = 0; s < kStrengths; ++s) samples[s].push_back(elo[s]);
  }
  for (int s = 0; s < kStrengths; ++s) {
    ratings[s].elo = fitted[s];
    ratings[s].low = ratings[s].high = fitted[s];
    if (samples[s].empty() || !ratings[s].present) continue;
    std::sort(samples[s].begin(), samples[s].end());
    ratings[s].low = SortedQuantile(samples[s], 0.025);
    ratings[s].high = SortedQuantile(samples[s], 0.975);
  }
  return ratings;
}

}  // namespace korvani
