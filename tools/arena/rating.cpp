#include "tools/arena/rating.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <system_error>
#include <thread>

#include "game/random.h"

namespace korvani {

namespace {

constexpr double kEloPerNat = 400.0 / 2.302585092994046;  // 400 / ln 10

// A weak pull of every log-strength towards 0, a hundredth of one game's weight: it keeps the
// fit finite when a player never lost (or a bootstrap resample drew none of its losses), and
// picks the mean-zero answer among equally likely ones. Nothing the table shows rests on it:
// what it alone would decide is shown as a bound or a dash.
constexpr double kPrior = 0.01;
constexpr int kMaxIterations = 100;
// The largest change of a mean-centred log-strength, in nats, at which a fit has converged: for
// the fit shown, and for a bootstrap round (a thousandth of an Elo is more than enough there).
constexpr double kConverged = 1e-10;
constexpr double kRoundConverged = 1e-6;
constexpr double kTiny = 1e-9;  // a length that counts as zero in the identification

using Vector = std::array<double, kRated>;
using Matrix = std::array<Vector, kRated>;
using Present = std::array<bool, kRated>;

// How a pairing's log-odds depend on each player: +1 per winner, -1 per loser.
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
  for (int s = 0; s < kRated; ++s) sum += a[s] * b[s];
  return sum;
}

// The distinct pairings of a fit, each with its direction and its count.
struct Terms {
  std::vector<Vector> directions;
  std::vector<double> counts;
};

// The penalised log-likelihood of log-strengths `theta`.
double LogLikelihood(const Terms& terms, const Vector& theta) {
  double sum = -0.5 * kPrior * Dot(theta, theta);
  // log sigma(t) = -log(1 + exp(-t)), written to stay finite for large |t|.
  for (size_t k = 0; k < terms.counts.size(); ++k) {
    if (terms.counts[k] == 0) continue;
    const double t = Dot(terms.directions[k], theta);
    sum -= terms.counts[k] * (t > 0 ? std::log1p(std::exp(-t)) : -t + std::log1p(std::exp(t)));
  }
  return sum;
}

// Solves a x = b over the players marked present, where a is symmetric positive definite (the
// prior sees to that), by Gaussian elimination; the others get 0.
Vector Solve(Matrix a, Vector b, const Present& present) {
  std::array<int, kRated> idx{};
  int n = 0;
  for (int s = 0; s < kRated; ++s)
    if (present[s]) idx[n++] = s;
  for (int col = 0; col < n; ++col) {
    const int c = idx[col];
    for (int row = col + 1; row < n; ++row) {
      const int r = idx[row];
      const double factor = a[r][c] / a[c][c];
      for (int k = col; k < n; ++k) a[r][idx[k]] -= factor * a[c][idx[k]];
      b[r] -= factor * b[c];
    }
  }
  Vector x{};
  for (int col = n; col-- > 0;) {
    const int c = idx[col];
    double sum = b[c];
    for (int k = col + 1; k < n; ++k) sum -= a[c][idx[k]] * x[idx[k]];
    x[c] = sum / a[c][c];
  }
  return x;
}

Vector MeanCentred(const Vector& theta, const Present& present) {
  double mean = 0;
  int count = 0;
  for (int s = 0; s < kRated; ++s) {
    if (present[s]) {
      mean += theta[s];
      ++count;
    }
  }
  if (count > 0) mean /= count;
  Vector centred{};
  for (int s = 0; s < kRated; ++s) centred[s] = present[s] ? theta[s] - mean : 0;
  return centred;
}

// Newton's method on the penalised log-likelihood, which is strictly concave: each step solves
// the local quadratic model and is halved until the likelihood rises, so the fit converges
// whatever the data (two seats of each strength included). Returns the log-strengths, mean
// centred over the players present.
Vector FitFrom(const Terms& terms, const Present& present, Vector theta, double converged,
               int* iterations) {
  double likelihood = LogLikelihood(terms, theta);
  int done = 0;
  while (done < kMaxIterations) {
    ++done;
    Vector gradient{};
    Matrix curvature{};
    for (int s = 0; s < kRated; ++s) {
      gradient[s] = -kPrior * theta[s];
      curvature[s][s] = kPrior;
    }
    for (size_t k = 0; k < terms.counts.size(); ++k) {
      const double count = terms.counts[k];
      if (count == 0) continue;
      const Vector& x = terms.directions[k];
      const double lose = 1.0 / (1.0 + std::exp(Dot(x, theta)));  // chance of the other result
      const double weight = count * lose * (1.0 - lose);
      for (int s = 0; s < kRated; ++s) {
        gradient[s] += count * lose * x[s];
        for (int t = 0; t < kRated; ++t) curvature[s][t] += weight * x[s] * x[t];
      }
    }
    Vector step = Solve(curvature, gradient, present);
    // A step this small can only end the fit, and needs no look at the likelihood first.
    const Vector centred_step = MeanCentred(step, present);
    if (std::all_of(centred_step.begin(), centred_step.end(),
                    [&](double d) { return std::fabs(d) < converged; })) {
      for (int s = 0; s < kRated; ++s) theta[s] += step[s];
      break;
    }
    Vector next{};
    double next_likelihood = likelihood;
    for (int halvings = 0; halvings < 60; ++halvings) {
      for (int s = 0; s < kRated; ++s) next[s] = theta[s] + step[s];
      next_likelihood = LogLikelihood(terms, next);
      if (next_likelihood >= likelihood) break;
      for (double& d : step) d *= 0.5;
    }
    const Vector before = MeanCentred(theta, present);
    const Vector after = MeanCentred(next, present);
    theta = next;
    likelihood = next_likelihood;
    double largest_change = 0;
    for (int s = 0; s < kRated; ++s)
      largest_change = std::max(largest_change, std::fabs(after[s] - before[s]));
    if (largest_change < converged) break;
  }
  if (iterations) *iterations = done;
  return MeanCentred(theta, present);
}

Present PresentIn(const std::map<Pairing, double>& counts) {
  Present present{};
  for (const auto& [pairing, count] : counts) {
    if (count <= 0) continue;
    for (int i = 0; i < pairing.side_size; ++i)
      present[pairing.winners[i]] = present[pairing.losers[i]] = true;
  }
  return present;
}

// An orthonormal basis of the directions the pairings give: the comparisons they identify.
std::vector<Vector> IdentifiedSpace(const std::map<Pairing, double>& counts) {
  std::vector<Vector> basis;
  for (const auto& [pairing, count] : counts) {
    if (count <= 0) continue;
    Vector v = Direction(pairing);
    for (const Vector& b : basis) {
      const double along = Dot(v, b);
      for (int s = 0; s < kRated; ++s) v[s] -= along * b[s];
    }
    const double length = std::sqrt(Dot(v, v));
    if (length < kTiny) continue;
    for (double& value : v) value /= length;
    basis.push_back(v);
  }
  return basis;
}

// Whether a player's rating relative to the mean of those present lies in the identified space.
bool Identified(int player, const Present& present, const std::vector<Vector>& basis) {
  const int count = static_cast<int>(std::count(present.begin(), present.end(), true));
  Vector v{};
  for (int s = 0; s < kRated; ++s) v[s] = present[s] ? (s == player) - 1.0 / count : 0;
  for (const Vector& b : basis) {
    const double along = Dot(v, b);
    for (int s = 0; s < kRated; ++s) v[s] -= along * b[s];
  }
  return Dot(v, v) < kTiny;
}

// Singles: the players split into groups, each of which always placed above the groups below;
// listed from the top. One group when every player beat, through some chain, every other.
std::vector<std::vector<int>> PlacingGroups(const std::map<Pairing, double>& counts,
                                            const Present& present) {
  std::array<std::array<bool, kRated>, kRated> reaches{};
  for (int s = 0; s < kRated; ++s) reaches[s][s] = present[s];
  for (const auto& [pairing, count] : counts)
    if (count > 0) reaches[pairing.winners[0]][pairing.losers[0]] = true;
  for (int via = 0; via < kRated; ++via)
    for (int a = 0; a < kRated; ++a)
      for (int b = 0; b < kRated; ++b)
        reaches[a][b] = reaches[a][b] || (reaches[a][via] && reaches[via][b]);
  // A player's group: those it reaches and that reach it; a group above reaches more players.
  std::vector<std::pair<int, std::vector<int>>> groups;
  std::array<bool, kRated> grouped{};
  for (int a = 0; a < kRated; ++a) {
    if (!present[a] || grouped[a]) continue;
    std::vector<int> group;
    for (int b = 0; b < kRated; ++b) {
      if (reaches[a][b] && reaches[b][a]) {
        group.push_back(b);
        grouped[b] = true;
      }
    }
    groups.emplace_back(static_cast<int>(std::count(reaches[a].begin(), reaches[a].end(), true)),
                        group);
  }
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<std::vector<int>> ordered;
  for (auto& [reached, group] : groups) ordered.push_back(std::move(group));
  return ordered;
}

// Doubles: some team matchup where one side always won.
bool SomeMatchupOneSided(const std::map<Pairing, double>& counts) {
  for (const auto& [pairing, count] : counts) {
    if (count <= 0) continue;
    const Pairing reversed{pairing.losers, pairing.winners, pairing.side_size};
    const auto it = counts.find(reversed);
    if (it == counts.end() || it->second <= 0) return true;
  }
  return false;
}

// How many games held the player in some pairing.
int64_t GamesWith(const GameCounts& games, int player) {
  int64_t with = 0;
  for (const auto& [pattern, times] : games.patterns()) {
    const bool in = std::any_of(pattern.begin(), pattern.end(), [&](const Pairing& p) {
      for (int i = 0; i < p.side_size; ++i)
        if (p.winners[i] == player || p.losers[i] == player) return true;
      return false;
    });
    with += in ? times : 0;
  }
  return with;
}

// A draw of SplitMix64 for the standard distributions.
struct Draws {
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() { return random.Next(); }
  Random random;
};

// The bootstrap: each round draws as many whole games as were played, with replacement (a
// multinomial draw over the game patterns, made one pattern at a time from the games still to
// draw), and fits them, starting from the fit of all games.
class Bootstrap {
 public:
  Bootstrap(const GameCounts& games, const Present& present, const Vector& fitted)
      : games_(games.games()), present_(present), fitted_(fitted) {
    // The pairings numbered, and each pattern as the numbers of its pairings.
    std::map<Pairing, int> index;
    for (const auto& [pattern, times] : games.patterns())
      for (const Pairing& p : pattern) index.emplace(p, 0);
    for (auto& [pairing, at] : index) {
      at = static_cast<int>(directions_.size());
      directions_.push_back(Direction(pairing));
    }
    for (const auto& [pattern, count] : games.patterns()) {
      std::vector<int> at;
      for (const Pairing& p : pattern) at.push_back(index.at(p));
      pattern_pairings_.push_back(std::move(at));
      times_.push_back(count);
    }
  }

  // Plays `rounds` rounds drawn from `random`; appends each player's rating of each, in Elo.
  void Play(int rounds, Random random, std::array<std::vector<double>, kRated>& samples) const {
    Terms terms{directions_, {}};
    Draws draws{random};
    for (int round = 0; round < rounds; ++round) {
      terms.counts.assign(directions_.size(), 0);
      int64_t left = games_;
      int64_t weight_left = games_;
      for (size_t k = 0; k < times_.size(); ++k) {
        int64_t drawn = left;
        if (left > 0 && weight_left != times_[k]) {
          std::binomial_distribution<int64_t> pick(
              left, static_cast<double>(times_[k]) / static_cast<double>(weight_left));
          drawn = pick(draws);
        }
        for (const int at : pattern_pairings_[k]) terms.counts[at] += static_cast<double>(drawn);
        left -= drawn;
        weight_left -= times_[k];
      }
      const Vector theta = FitFrom(terms, present_, fitted_, kRoundConverged, nullptr);
      for (int s = 0; s < kRated; ++s) samples[s].push_back(theta[s] * kEloPerNat);
    }
  }

 private:
  int64_t games_;
  Present present_;
  Vector fitted_;
  std::vector<Vector> directions_;
  std::vector<std::vector<int>> pattern_pairings_;
  std::vector<int64_t> times_;
};

// The rounds go in batches, each drawn from a generator of its own seeded by the seed and the
// batch's number, so that the samples are the same on any number of threads.
constexpr int kRoundsPerBatch = 500;

// Every player's ratings over the bootstrap's rounds, in Elo, sorted; played on up to
// `threads` threads.
std::array<std::vector<double>, kRated> Resampled(const GameCounts& games, const Present& present,
                                                  const Vector& fitted, int rounds, uint64_t seed,
                                                  int threads) {
  const Bootstrap bootstrap(games, present, fitted);
  const int batches = (rounds + kRoundsPerBatch - 1) / kRoundsPerBatch;
  std::vector<std::array<std::vector<double>, kRated>> batch_samples(batches);
  std::atomic<int> next{0};
  const auto play_batches = [&] {
    for (int b = next++; b < batches; b = next++) {
      const int size = std::min(kRoundsPerBatch, rounds - b * kRoundsPerBatch);
      // SplitMix64 streams from nearby seeds are the same stream shifted; a batch starts from a
      // seed hashed from the run's hashed seed and its number, somewhere unrelated in the
      // generator's cycle (and unrelated to the batches of a nearby bootstrap seed).
      const uint64_t batch_seed = Random(Random(seed).Next() + static_cast<uint64_t>(b)).Next();
      bootstrap.Play(size, Random(batch_seed), batch_samples[b]);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < std::min(threads, batches); ++t) {
    try {
      pool.emplace_back(play_batches);
    } catch (const std::system_error&) {
      break;  // the batches left are played on the threads there are
    }
  }
  play_batches();
  for (std::thread& thread : pool) thread.join();

  std::array<std::vector<double>, kRated> samples;
  for (int s = 0; s < kRated; ++s) {
    for (const auto& batch : batch_samples)
      samples[s].insert(samples[s].end(), batch[s].begin(), batch[s].end());
    std::sort(samples[s].begin(), samples[s].end());
  }
  return samples;
}

Terms TermsOf(const std::map<Pairing, double>& counts) {
  Terms terms;
  for (const auto& [pairing, count] : counts) {
    if (count <= 0) continue;
    terms.directions.push_back(Direction(pairing));
    terms.counts.push_back(count);
  }
  return terms;
}

}  // namespace

void GameCounts::Add(const GamePairings& game, int64_t times) {
  patterns_[game] += times;
  games_ += times;
}

std::map<Pairing, double> GameCounts::PairingCounts() const {
  std::map<Pairing, double> counts;
  for (const auto& [pattern, times] : patterns_)
    for (const Pairing& p : pattern) counts[p] += static_cast<double>(times);
  return counts;
}

std::array<double, kRated> FitElo(const std::map<Pairing, double>& counts, int* iterations) {
  Vector elo = FitFrom(TermsOf(counts), PresentIn(counts), Vector{}, kConverged, iterations);
  for (double& value : elo) value *= kEloPerNat;
  return elo;
}

double SortedQuantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const double rank = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<size_t>(std::floor(rank));
  if (below + 1 >= sorted.size()) return sorted.back();
  const double above_share = rank - static_cast<double>(below);
  return sorted[below] + above_share * (sorted[below + 1] - sorted[below]);
}

double EloOfShare(double p) {
  if (p <= 0) return -std::numeric_limits<double>::infinity();
  if (p >= 1) return std::numeric_limits<double>::infinity();
  return 400.0 * std::log10(p / (1 - p));
}

Ratings FitRatings(const GameCounts& games, int bootstrap_rounds, uint64_t seed, int threads) {
  Ratings ratings;
  const std::map<Pairing, double> counts = games.PairingCounts();
  const Present present = PresentIn(counts);
  const int players = static_cast<int>(std::count(present.begin(), present.end(), true));
  if (players < 2) return ratings;

  const std::vector<Vector> basis = IdentifiedSpace(counts);
  std::array<bool, kRated> identified{};
  for (int s = 0; s < kRated; ++s) {
    if (!present[s]) continue;
    identified[s] = Identified(s, present, basis);
    ratings.of[s].estimate = identified[s] ? Estimate::kPoint : Estimate::kUnidentified;
    ratings.unidentified = ratings.unidentified || !identified[s];
  }

  const bool singles = counts.begin()->first.side_size == 1;
  if (singles) {
    ratings.groups = PlacingGroups(counts, present);
    ratings.separated = ratings.groups.size() > 1;
  } else {
    ratings.separated = SomeMatchupOneSided(counts);
  }
  if (ratings.separated) {
    // No finite fit: a player alone at the top placed above every other one in each of its n
    // games, an event no likelier than its beating any one of them; the Wilson interval's low
    // end for n of n bounds that, and so each of its differences, and its rating relative to
    // the mean is at least (players - 1) / players of that. Likewise at the bottom.
    for (int s = 0; s < kRated; ++s) {
      if (ratings.of[s].estimate == Estimate::kPoint) ratings.of[s].estimate = Estimate::kUnbounded;
    }
    if (!singles || ratings.unidentified) return ratings;
    const auto bound = [&](int player) {
      const double n = static_cast<double>(GamesWith(games, player));
      const double over_each = EloOfShare(n / (n + kNormalQuantile * kNormalQuantile));
      return over_each * (players - 1) / players;
    };
    if (ratings.groups.front().size() == 1) {
      Rating& top = ratings.of[ratings.groups.front().front()];
      top.estimate = Estimate::kAtLeast;
      top.low = bound(ratings.groups.front().front());
    }
    if (ratings.groups.back().size() == 1) {
      Rating& bottom = ratings.of[ratings.groups.back().front()];
      bottom.estimate = Estimate::kAtMost;
      bottom.high = -bound(ratings.groups.back().front());
    }
    return ratings;
  }

  const Vector fitted = FitFrom(TermsOf(counts), present, Vector{}, kConverged, nullptr);
  const auto samples = Resampled(games, present, fitted, bootstrap_rounds, seed, threads);
  const double tail = (1 - kConfidence) / 2;
  for (int s = 0; s < kRated; ++s) {
    if (!identified[s]) continue;
    Rating& r = ratings.of[s];
    r.elo = r.low = r.high = fitted[s] * kEloPerNat;
    if (samples[s].empty()) continue;
    r.low = SortedQuantile(samples[s], tail);
    r.high = SortedQuantile(samples[s], 1 - tail);
  }
  return ratings;
}

}  // namespace korvani
