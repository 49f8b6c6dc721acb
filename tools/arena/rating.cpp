#include "tools/arena/rating.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <random>
#include <system_error>
#include <thread>

#include "game/random.h"
#include "tools/arena/sweep_bound.h"

namespace korvani {

namespace {

constexpr double kEloPerNat = 400.0 / 2.302585092994046;  // 400 / ln 10
// Whether the games or the prior set a number: the fit again with pulls 10^4 and 10^8 times
// weaker. A number the games set settles: the prior's part of it shrinks with the pull, so from
// the first of those fits to the second it moves by some 10^-4 of what it moved before. One
// that only the prior holds grows with the log of the pull's weakness, as much the second time
// as the first. Moves below kStillMoving are the fits' own rounding.
constexpr double kWeakerPrior = kPrior * 1e-4;
constexpr double kWeakestPrior = kPrior * 1e-8;
constexpr double kStillMoving = 1e-3;  // nats
// The largest change of a centred log-strength, in nats, at which a fit has converged: for the
// fit shown, and for a bootstrap round (a thousandth of an Elo is more than enough there).
constexpr double kConverged = 1e-10;
constexpr double kRoundConverged = 1e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The games' results as the counted directions of one model, and each result as the numbers of
// its directions.
struct CountedGames {
  CountedDirections results;
  std::vector<std::vector<int>> directions_of;  // for each entry of GameCounts::results()
  std::vector<int64_t> times;
};

CountedGames Count(const GameCounts& games, Model model) {
  CountedGames counted;
  std::map<Direction, int> index;
  for (const auto& [game, times] : games.results()) {
    std::vector<int> at;
    for (const Direction& d : PairwiseResults(game, model)) {
      const auto [it, added] = index.emplace(d, static_cast<int>(index.size()));
      if (added) {
        counted.results.directions.push_back(d);
        counted.results.counts.push_back(0);
      }
      counted.results.counts[it->second] += static_cast<double>(times);
      at.push_back(it->second);
    }
    counted.directions_of.push_back(std::move(at));
    counted.times.push_back(times);
  }
  return counted;
}

// The fits of some results with the prior and with the two weaker pulls, each from the last.
struct Fits {
  TermVector fitted, weaker, weakest;
};

Fits FitAtEveryPull(const CountedDirections& results, const FitSpace& space,
                    const TermVector& start, double converged) {
  Fits fits;
  fits.fitted = FitLogStrengths(results, space, start, kPrior, converged);
  fits.weaker = FitLogStrengths(results, space, fits.fitted, kWeakerPrior, converged);
  fits.weakest = FitLogStrengths(results, space, fits.weaker, kWeakestPrior, converged);
  return fits;
}

// A contrast's value as the games set it, or +-infinity, the way it goes, where only the prior
// holds it.
double GamesValue(const Fits& fits, const TermVector& contrast) {
  const double first = Dot(contrast, fits.weaker) - Dot(contrast, fits.fitted);
  const double second = Dot(contrast, fits.weakest) - Dot(contrast, fits.weaker);
  if (std::fabs(second) > kStillMoving && std::fabs(second) > 0.5 * std::fabs(first))
    return std::copysign(kInfinity, second);
  return Dot(contrast, fits.weakest);
}

// Whether only the prior holds some term: the games' own fit is not finite.
bool SomeTermUnbounded(const Fits& fits) {
  for (int t = 0; t < kTerms; ++t) {
    TermVector unit{};
    unit[t] = 1;
    if (std::isinf(GamesValue(fits, unit))) return true;
  }
  return false;
}

// Singles: the terms of one block (the strengths, or the seats) split into groups, each of which
// always placed above the groups below; listed from the top. One group when every one beat,
// through some chain, every other.
std::vector<std::vector<int>> PlacingGroups(const CountedDirections& results, int first, int last) {
  const int n = last - first;
  std::vector<std::vector<bool>> reaches(n, std::vector<bool>(n, false));
  std::vector<bool> present(n, false);
  for (size_t k = 0; k < results.counts.size(); ++k) {
    if (results.counts[k] <= 0) continue;
    int winner = -1, loser = -1;
    for (int t = first; t < last; ++t) {
      if (results.directions[k][t] > 0) winner = t - first;
      if (results.directions[k][t] < 0) loser = t - first;
    }
    if (winner < 0 || loser < 0) continue;
    reaches[winner][loser] = true;
    present[winner] = present[loser] = true;
  }
  for (int a = 0; a < n; ++a) reaches[a][a] = present[a];
  for (int via = 0; via < n; ++via)
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        reaches[a][b] = reaches[a][b] || (reaches[a][via] && reaches[via][b]);
  // A term's group: those it reaches and that reach it; a group above reaches more terms.
  std::vector<std::pair<int, std::vector<int>>> groups;
  std::vector<bool> grouped(n, false);
  for (int a = 0; a < n; ++a) {
    if (!present[a] || grouped[a]) continue;
    std::vector<int> group;
    for (int b = 0; b < n; ++b) {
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
  if (ordered.size() < 2) ordered.clear();
  return ordered;
}

// A number the tables show: a weighting of the terms, with how to bound it from a clean sweep.
struct Contrast {
  TermVector weights{};
  // Which places of a game are the sweeping side's (+1), the other side's (-1) or neither's (0).
  std::function<int(const PlacedGame&, int place)> side;
  // The contrast's value when the sweeping side leads each seat of the other by one Elo and the
  // others are level: (n - 1) / n for one of n rated against their mean, else 1.
  double bound_scale = 1;
  // Doubles: the terms on the sweeping side of the contrast (2 for a team or a pair of seats).
  int members = 1;
  Rating* out = nullptr;
};

// The clean sweeps, if any, of a contrast's side over the other (top) and of the other over it
// (bottom), game by game.
struct Sweeps {
  Sweep top, bottom;
  bool top_clean = true, bottom_clean = true;
};

Sweeps SweepsOf(const GameCounts& games, const Contrast& contrast) {
  Sweeps sweeps;
  std::map<SweepGame, int64_t> top, bottom;
  for (const auto& [game, times] : games.results()) {
    if (!game.finished) continue;
    if (game.mode == kSingles) {
      int ours = 0, theirs = 0, last_ours = -1, first_theirs = kSeats, last_theirs = -1,
          first_ours = kSeats;
      for (int place = 0; place < kSeats; ++place) {
        const int side = contrast.side(game, place);
        if (side > 0) {
          ++ours;
          last_ours = place;
          first_ours = std::min(first_ours, place);
        } else if (side < 0) {
          ++theirs;
          last_theirs = place;
          first_theirs = std::min(first_theirs, place);
        }
      }
      if (ours == 0 || theirs == 0) continue;
      const bool won = last_ours < first_theirs;
      const bool lost = last_theirs < first_ours;
      sweeps.top_clean = sweeps.top_clean && won;
      sweeps.bottom_clean = sweeps.bottom_clean && lost;
      if (won) top[{ours, theirs, 1}] += times;
      if (lost) bottom[{theirs, ours, 1}] += times;
    } else {
      // The first two places are the winning team.
      int lead = 0;
      for (int place = 0; place < kSeats; ++place)
        lead += contrast.side(game, place) * (place < 2 ? 1 : -1);
      if (lead == 0) continue;
      const double times_lead = std::fabs(lead) / (2.0 * contrast.members);
      sweeps.top_clean = sweeps.top_clean && lead > 0;
      sweeps.bottom_clean = sweeps.bottom_clean && lead < 0;
      (lead > 0 ? top : bottom)[{1, 1, times_lead}] += times;
    }
  }
  sweeps.top.assign(top.begin(), top.end());
  sweeps.bottom.assign(bottom.begin(), bottom.end());
  sweeps.top_clean = sweeps.top_clean && !sweeps.top.empty();
  sweeps.bottom_clean = sweeps.bottom_clean && !sweeps.bottom.empty();
  return sweeps;
}

// A draw of SplitMix64 for the standard distributions.
struct Draws {
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() { return random.Next(); }
  Random random;
};

// Each contrast's value in each bootstrap round, round after round: the fit's, +-infinity where
// only the prior held it, not a number where the round's results did not identify it.
using RoundValues = std::vector<double>;

// The bootstrap: each round draws as many whole games as were played, with replacement, and fits
// them, starting from the fit of all games. A round whose results may hold a
// clean sweep (some result of the games missing from it, or the games' own fit not finite) is
// fitted again with the two far weaker pulls, to see which numbers only the prior holds; the
// others are taken from the weakest, which the prior barely touches.
class Bootstrap {
 public:
  Bootstrap(const CountedGames& counted, const FitSpace& space, const TermVector& fitted,
            bool check_every_round, const std::vector<TermVector>& contrasts)
      : counted_(counted),
        space_(space),
        fitted_(fitted),
        check_every_round_(check_every_round),
        contrasts_(contrasts) {
    for (const int64_t times : counted.times) games_ += times;
    BuildAliasTable();
  }

  // Plays `rounds` rounds drawn from `random`; appends each round's values.
  void Play(int rounds, Random random, RoundValues& values) const {
    CountedDirections round{counted_.results.directions, {}};
    Draws draws{random};
    std::vector<int64_t> drawn;
    for (int r = 0; r < rounds; ++r) {
      DrawGames(draws, drawn);
      round.counts.assign(round.directions.size(), 0);
      for (size_t k = 0; k < drawn.size(); ++k) {
        for (const int at : counted_.directions_of[k])
          round.counts[at] += static_cast<double>(drawn[k]);
      }
      const bool check = check_every_round_ || std::find(round.counts.begin(), round.counts.end(),
                                                         0.0) != round.counts.end();
      if (!check) {
        const TermVector theta =
            FitLogStrengths(round, space_, fitted_, kPrior, kRoundConverged, nullptr);
        for (const TermVector& c : contrasts_) values.push_back(Dot(c, theta));
        continue;
      }
      // Centred on the strengths of all the games, solved in the space the round's own results
      // span: a contrast the round does not identify has no value there.
      const FitSpace space{space_.present, IdentifiedSpace(round)};
      const Fits fits = FitAtEveryPull(round, space, fitted_, kRoundConverged);
      for (const TermVector& c : contrasts_)
        values.push_back(Identifies(space.basis, c) ? GamesValue(fits, c) : kNotANumber);
    }
  }

 private:
  // How many of each result a round draws: as many games as were played, with replacement.
  // Few games are drawn one by one, each by one number through Walker's alias table of the
  // results; many as a multinomial draw made one result at a time, by a binomial of the games
  // still to draw.
  void DrawGames(Draws& draws, std::vector<int64_t>& drawn) const {
    drawn.assign(counted_.times.size(), 0);
    if (games_ <= 4 * static_cast<int64_t>(counted_.times.size())) {
      const auto results = static_cast<double>(counted_.times.size());
      for (int64_t game = 0; game < games_; ++game) {
        const double x = static_cast<double>(draws() >> 11) * 0x1.0p-53 * results;
        const auto column = static_cast<size_t>(x);
        ++drawn[x - static_cast<double>(column) < keep_[column] ? column : alias_[column]];
      }
      return;
    }
    int64_t left = games_;
    int64_t weight_left = games_;
    for (size_t k = 0; k < counted_.times.size(); ++k) {
      drawn[k] = left;
      if (left > 0 && weight_left != counted_.times[k]) {
        std::binomial_distribution<int64_t> pick(
            left, static_cast<double>(counted_.times[k]) / static_cast<double>(weight_left));
        drawn[k] = pick(draws);
      }
      left -= drawn[k];
      weight_left -= counted_.times[k];
    }
  }

  // Walker's alias table: column k keeps its own result with chance keep_[k], else gives
  // alias_[k]; each column holds one result's share of the games.
  void BuildAliasTable() {
    const size_t n = counted_.times.size();
    keep_.assign(n, 1);
    alias_.resize(n);
    std::vector<double> share(n);
    std::vector<size_t> small, large;
    for (size_t k = 0; k < n; ++k) {
      alias_[k] = k;
      share[k] = static_cast<double>(counted_.times[k]) * static_cast<double>(n) /
                 static_cast<double>(games_);
      (share[k] < 1 ? small : large).push_back(k);
    }
    while (!small.empty() && !large.empty()) {
      const size_t under = small.back(), over = large.back();
      small.pop_back();
      keep_[under] = share[under];
      alias_[under] = over;
      share[over] -= 1 - share[under];
      if (share[over] < 1) {
        large.pop_back();
        small.push_back(over);
      }
    }
  }

  const CountedGames& counted_;
  std::vector<double> keep_;
  std::vector<size_t> alias_;
  FitSpace space_;
  TermVector fitted_;
  bool check_every_round_;
  const std::vector<TermVector>& contrasts_;
  int64_t games_ = 0;
};

// The rounds go in batches, each drawn from a generator of its own seeded by the seed and the
// batch's number, so that the values are the same on any number of threads.
constexpr int kRoundsPerBatch = 500;

// Every contrast's values over the bootstrap's rounds, contrast by contrast, played on up to
// `threads` threads.
std::vector<std::vector<double>> Resampled(const Bootstrap& bootstrap, size_t contrasts, int rounds,
                                           uint64_t seed, int threads) {
  const int batches = (rounds + kRoundsPerBatch - 1) / kRoundsPerBatch;
  std::vector<RoundValues> batch_values(batches);
  std::atomic<int> next{0};
  const auto play_batches = [&] {
    for (int b = next++; b < batches; b = next++) {
      const int size = std::min(kRoundsPerBatch, rounds - b * kRoundsPerBatch);
      // SplitMix64 streams from nearby seeds are the same stream shifted; a batch starts from a
      // seed hashed from the run's hashed seed and its number, somewhere unrelated in the
      // generator's cycle (and unrelated to the batches of a nearby bootstrap seed).
      const uint64_t batch_seed = Random(Random(seed).Next() + static_cast<uint64_t>(b)).Next();
      bootstrap.Play(size, Random(batch_seed), batch_values[b]);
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

  std::vector<std::vector<double>> values(contrasts);
  for (std::vector<double>& of : values) of.reserve(static_cast<size_t>(rounds));
  for (RoundValues& batch : batch_values) {
    for (size_t i = 0; i < batch.size(); ++i) values[i % contrasts].push_back(batch[i]);
    RoundValues().swap(batch);  // each round's values held once
  }
  return values;
}

// A contrast's interval from its bootstrap values: a round that did not identify it bounds it
// on neither side, so it counts as -infinity for the low end and +infinity for the high end.
void RateFromRounds(const std::vector<double>& values, Rating& r) {
  const double tail = (1 - kConfidence) / 2;
  std::vector<double> lows = values, highs = values;
  for (double& v : lows) v = std::isnan(v) ? -kInfinity : v;
  for (double& v : highs) v = std::isnan(v) ? kInfinity : v;
  std::sort(lows.begin(), lows.end());
  std::sort(highs.begin(), highs.end());
  double above = 0;
  for (const double v : values) above += std::isnan(v) || v == 0 ? 0.5 : v > 0 ? 1 : 0;
  r.superiority = above / static_cast<double>(values.size());
  const double low = SortedQuantile(lows, tail) * kEloPerNat;
  const double high = SortedQuantile(highs, 1 - tail) * kEloPerNat;
  const bool open_low = std::isinf(low), open_high = std::isinf(high);
  r.estimate = open_low && open_high ? Estimate::kUnbounded
               : open_low            ? Estimate::kAtMost
               : open_high           ? Estimate::kAtLeast
                                     : Estimate::kPoint;
  if (r.estimate == Estimate::kUnbounded) r.superiority = kNotANumber;
  r.low = open_low ? r.elo : low;
  r.high = open_high ? r.elo : high;
}

// Rates every contrast with the fit of one model: identified or not, finite or a sweep, and for
// the finite ones the bootstrap's interval.
void RateContrasts(const GameCounts& games, Model model, std::vector<Contrast>& contrasts,
                   int bootstrap_rounds, uint64_t seed, int threads) {
  const CountedGames counted = Count(games, model);
  const FitSpace space = SpaceOf(counted.results);
  const Fits fits = FitAtEveryPull(counted.results, space, TermVector{}, kConverged);
  const bool separated = SomeTermUnbounded(fits);

  std::vector<TermVector> finite;
  std::vector<Rating*> finite_out;
  for (Contrast& c : contrasts) {
    Rating& r = *c.out;
    r = Rating{};
    if (Dot(c.weights, c.weights) == 0) continue;  // nothing to compare: absent
    if (!Identifies(space.basis, c.weights)) {
      r.estimate = Estimate::kUnidentified;
      continue;
    }
    const double value = GamesValue(fits, c.weights);
    r.elo = r.low = r.high = value * kEloPerNat;
    if (!std::isinf(value)) {
      r.estimate = Estimate::kPoint;
      finite.push_back(c.weights);
      finite_out.push_back(&r);
      continue;
    }
    // Only the prior holds it: a one-sided bound where one side swept the other, else nothing.
    const Sweeps sweeps = SweepsOf(games, c);
    r.estimate = Estimate::kUnbounded;
    r.elo = r.low = r.high = 0;
    if (value > 0 && sweeps.top_clean) {
      r.estimate = Estimate::kAtLeast;
      r.low = SweepBound(sweeps.top) * c.bound_scale;
      r.superiority = 1 - SweepChance(sweeps.top, 0);
    } else if (value < 0 && sweeps.bottom_clean) {
      r.estimate = Estimate::kAtMost;
      r.high = -SweepBound(sweeps.bottom) * c.bound_scale;
      r.superiority = SweepChance(sweeps.bottom, 0);
    }
    r.by_sweep = r.estimate != Estimate::kUnbounded;
  }
  if (finite.empty() || bootstrap_rounds <= 0) return;
  const Bootstrap bootstrap(counted, space, fits.fitted, separated, finite);
  const auto values = Resampled(bootstrap, finite.size(), bootstrap_rounds, seed, threads);
  for (size_t i = 0; i < finite.size(); ++i) RateFromRounds(values[i], *finite_out[i]);
}

bool HasStrength(const PlacedGame& game, int strength) {
  return std::find(game.strength.begin(), game.strength.end(), strength) != game.strength.end();
}

}  // namespace

void GameCounts::Add(const PlacedGame& game, int64_t times) {
  results_[game] += times;
  games_ += times;
}

std::vector<Direction> PairwiseResults(const PlacedGame& game, Model model) {
  std::vector<Direction> results;
  if (!game.finished) return results;
  const bool strengths = model != Model::kSeatsAlone;
  const bool seats = model != Model::kStrengthsAlone;
  const auto add = [&](std::initializer_list<int> winners, std::initializer_list<int> losers) {
    Direction d{};
    for (const int place : winners) {
      if (strengths) ++d[game.strength[place]];
      if (seats) ++d[kFirstSeatTerm + game.seat[place]];
    }
    for (const int place : losers) {
      if (strengths) --d[game.strength[place]];
      if (seats) --d[kFirstSeatTerm + game.seat[place]];
    }
    if (std::any_of(d.begin(), d.end(), [](int8_t v) { return v != 0; })) results.push_back(d);
  };
  if (game.mode == kSingles) {
    for (int better = 0; better < kSeats; ++better)
      for (int worse = better + 1; worse < kSeats; ++worse) add({better}, {worse});
  } else {
    add({0, 1}, {2, 3});  // the first two places are the winning team
  }
  return results;
}

TermVector FitElo(const GameCounts& games, Model model, int* iterations) {
  const CountedGames counted = Count(games, model);
  const FitSpace space = SpaceOf(counted.results);
  const TermVector fitted =
      FitLogStrengths(counted.results, space, TermVector{}, kPrior, kConverged, iterations);
  TermVector elo = FitAtEveryPull(counted.results, space, fitted, kConverged).weakest;
  for (double& value : elo) value *= kEloPerNat;
  return elo;
}

double SortedQuantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const double rank = q * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<size_t>(std::floor(rank));
  if (below + 1 >= sorted.size()) return sorted.back();
  const double above_share = rank - static_cast<double>(below);
  if (std::isinf(sorted[below]) && (above_share < 1 || sorted[below] > 0)) return sorted[below];
  if (std::isinf(sorted[below + 1]) && (above_share > 0 || sorted[below + 1] < 0))
    return sorted[below + 1];
  return sorted[below] + above_share * (sorted[below + 1] - sorted[below]);
}

double EloOfShare(double p) {
  if (p <= 0) return -kInfinity;
  if (p >= 1) return kInfinity;
  return 400.0 * std::log10(p / (1 - p));
}

Ratings FitRatings(const GameCounts& games, int bootstrap_rounds, uint64_t seed, int threads) {
  Ratings ratings;
  const auto any_finished = std::find_if(games.results().begin(), games.results().end(),
                                         [](const auto& entry) { return entry.first.finished; });
  if (any_finished == games.results().end()) return ratings;
  const bool doubles = any_finished->first.mode == kDoubles;

  // Which strengths and seats the games hold, and whether one fit tells them apart.
  const CountedGames joint = Count(games, Model::kJoint);
  const TermFlags present = PresentTerms(joint.results);
  const std::vector<TermVector> joint_basis = IdentifiedSpace(joint.results);
  const auto centred = [&](int first, int last) {
    std::vector<TermVector> of(kTerms);
    const int count =
        static_cast<int>(std::count(present.begin() + first, present.begin() + last, true));
    if (count < 2) return of;
    for (int t = first; t < last; ++t) {
      if (!present[t]) continue;
      for (int u = first; u < last; ++u) of[t][u] = (t == u) - (present[u] ? 1.0 / count : 0.0);
    }
    return of;
  };
  const std::vector<TermVector> strength_contrast = centred(0, kFirstSeatTerm);
  const std::vector<TermVector> seat_contrast = centred(kFirstSeatTerm, kTerms);
  TermVector seat_pair{};
  seat_pair[kFirstSeatTerm + 0] = seat_pair[kFirstSeatTerm + 2] = 1;
  seat_pair[kFirstSeatTerm + 1] = seat_pair[kFirstSeatTerm + 3] = -1;
  ratings.joint = true;
  for (int t = 0; t < kTerms; ++t) {
    if (t < kFirstSeatTerm || !doubles)
      ratings.joint =
          ratings.joint &&
          Identifies(joint_basis, (t < kFirstSeatTerm ? strength_contrast : seat_contrast)[t]);
  }
  if (doubles) ratings.joint = ratings.joint && Identifies(joint_basis, seat_pair);

  const int strengths_present =
      static_cast<int>(std::count(present.begin(), present.begin() + kFirstSeatTerm, true));
  std::vector<Contrast> strength_side, seat_side;
  for (int s = 0; s < kStrengths; ++s) {
    strength_side.push_back(
        {strength_contrast[s],
         [s](const PlacedGame& game, int place) { return game.strength[place] == s ? 1 : -1; },
         (strengths_present - 1.0) / strengths_present, 1, &ratings.strengths[s]});
  }
  if (!doubles) {
    for (int seat = 0; seat < kSeats; ++seat) {
      seat_side.push_back(
          {seat_contrast[kFirstSeatTerm + seat],
           [seat](const PlacedGame& game, int place) { return game.seat[place] == seat ? 1 : -1; },
           (kSeats - 1.0) / kSeats, 1, &ratings.seats[seat]});
    }
  } else {
    seat_side.push_back(
        {seat_pair,
         [](const PlacedGame& game, int place) { return game.seat[place] % 2 == 0 ? 1 : -1; }, 1, 2,
         &ratings.seat_pair});
  }

  // Every two strengths, the stronger by the fit first.
  const Model strength_model = ratings.joint ? Model::kJoint : Model::kStrengthsAlone;
  const TermVector elo = FitElo(games, strength_model);
  std::vector<int> order;
  for (int s = 0; s < kStrengths; ++s)
    if (present[s]) order.push_back(s);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return elo[a] > elo[b]; });
  for (size_t i = 0; i < order.size(); ++i) {
    for (size_t j = i + 1; j < order.size(); ++j) {
      HeadToHead pair{order[i], order[j], 0, {}};
      for (const auto& [game, times] : games.results())
        if (game.finished && HasStrength(game, pair.first) && HasStrength(game, pair.second))
          pair.games += times;
      ratings.head_to_head.push_back(pair);
    }
  }
  for (HeadToHead& pair : ratings.head_to_head) {
    TermVector lead{};
    lead[pair.first] = 1;
    lead[pair.second] = -1;
    const int first = pair.first, second = pair.second;
    strength_side.push_back(
        {lead,
         [first, second](const PlacedGame& game, int place) {
           return game.strength[place] == first ? 1 : game.strength[place] == second ? -1 : 0;
         },
         1, 1, &pair.lead});
  }

  if (doubles) {
    for (const auto& [game, times] : games.results()) {
      if (!game.finished) continue;
      (game.seat[0] % 2 == 0 ? ratings.seat_pair_first_wins : ratings.seat_pair_second_wins) +=
          times;
      std::array<int8_t, 2> winners{game.strength[0], game.strength[1]};
      std::array<int8_t, 2> losers{game.strength[2], game.strength[3]};
      std::sort(winners.begin(), winners.end());
      std::sort(losers.begin(), losers.end());
      if (winners == losers) continue;
      const bool winners_first = winners < losers;
      const auto& first = winners_first ? winners : losers;
      const auto& second = winners_first ? losers : winners;
      auto it = std::find_if(
          ratings.matchups.begin(), ratings.matchups.end(),
          [&](const TeamMatchup& m) { return m.first == first && m.second == second; });
      if (it == ratings.matchups.end())
        it = ratings.matchups.insert(ratings.matchups.end(), TeamMatchup{first, second, 0, 0, {}});
      (winners_first ? it->first_wins : it->second_wins) += times;
    }
    std::sort(ratings.matchups.begin(), ratings.matchups.end(),
              [](const TeamMatchup& a, const TeamMatchup& b) {
                return std::tie(a.first, a.second) < std::tie(b.first, b.second);
              });
    for (TeamMatchup& m : ratings.matchups) {
      TermVector lead{};
      for (const int8_t s : m.first) lead[s] += 1;
      for (const int8_t s : m.second) lead[s] -= 1;
      const auto first = m.first, second = m.second;
      strength_side.push_back({lead,
                               [first, second](const PlacedGame& game, int place) {
                                 std::array<int8_t, 2> team{game.strength[place < 2 ? 0 : 2],
                                                            game.strength[place < 2 ? 1 : 3]};
                                 std::array<int8_t, 2> other{game.strength[place < 2 ? 2 : 0],
                                                             game.strength[place < 2 ? 3 : 1]};
                                 std::sort(team.begin(), team.end());
                                 std::sort(other.begin(), other.end());
                                 if (team == first && other == second) return 1;
                                 if (team == second && other == first) return -1;
                                 return 0;
                               },
                               1, 2, &m.lead});
    }
  }

  if (ratings.joint) {
    std::vector<Contrast> all = strength_side;
    all.insert(all.end(), seat_side.begin(), seat_side.end());
    RateContrasts(games, Model::kJoint, all, bootstrap_rounds, seed, threads);
  } else {
    RateContrasts(games, Model::kStrengthsAlone, strength_side, bootstrap_rounds, seed, threads);
    RateContrasts(games, Model::kSeatsAlone, seat_side, bootstrap_rounds, seed, threads);
  }
  for (const Rating& r : ratings.strengths)
    ratings.strengths_unidentified =
        ratings.strengths_unidentified || r.estimate == Estimate::kUnidentified;
  if (!doubles) {
    ratings.strength_groups =
        PlacingGroups(Count(games, strength_model).results, 0, kFirstSeatTerm);
    ratings.seat_groups =
        PlacingGroups(Count(games, ratings.joint ? Model::kJoint : Model::kSeatsAlone).results,
                      kFirstSeatTerm, kTerms);
  }
  return ratings;
}

}  // namespace korvani
