#pragma once
// Elo ratings from game results: one fit of the model in bradley_terry.h, in which the strengths
// and the seats each have a log-strength. Every finished game gives pairwise results: in singles
// one for each place above another (its seats' strengths and the seats themselves), in doubles
// the winning team over the losing one (a team's log-strength the sum of its two strengths' and
// of its two seats', so the seats enter as the one difference between seats 1 and 3 and seats 2
// and 4). Strengths and seats are fitted together where the games tell them apart (every
// strength in several seats, as --rotate seats them); where each strength kept its seats they
// cannot be, and each is fitted alone, holding the other's effect.
//
// The fit works on counts: how often each whole game's result (who held each place) occurred.
// Its cost is the same for ten games as for a million.
//
// Before it shows a number, it asks what the games can tell. A rating is shown only where the
// results identify it (fixed partners in doubles identify only the difference between the two
// teams), and as a point with an interval only where the games bound it on both sides. A side
// that always won (or always lost) gets a one-sided bound: the lead at which so clean a sweep
// has a 2.5% chance under the model (sweep_bound.h). An interval end that only the prior would
// set (a bootstrap round in which some side never lost, more than 2.5% of the time) is left
// open; and ratings that the games put on no finite scale get none.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "game/game.h"
#include "tools/arena/bradley_terry.h"

namespace korvani {

// One game as the ratings see it: who held each place.
struct PlacedGame {
  bool finished = false;  // false: stopped at the ply cap, no places
  GameMode mode = kSingles;
  std::array<int8_t, kSeats> strength{};  // by place (place 1 at 0): pink 0 .. blue 3
  std::array<int8_t, kSeats> seat{};      // by place: seat 1 as 0
  auto operator<=>(const PlacedGame&) const = default;
};

// How many games gave each result.
class GameCounts {
 public:
  void Add(const PlacedGame& game, int64_t times = 1);
  int64_t games() const { return games_; }
  const std::map<PlacedGame, int64_t>& results() const { return results_; }

 private:
  std::map<PlacedGame, int64_t> results_;
  int64_t games_ = 0;
};

// The terms a fit holds: strengths and seats together, or one of them alone.
enum class Model { kJoint, kStrengthsAlone, kSeatsAlone };

// The pairwise results of a game as directions over the terms of `model`: in singles one for
// each place above another, in doubles the winning team over the losing one. None for a stopped
// game, and none that the model's terms cannot tell apart (two seats of one strength, in a fit
// of the strengths alone).
std::vector<Direction> PairwiseResults(const PlacedGame& game, Model model);

// What the table can say of one rating.
enum class Estimate {
  kAbsent,        // in no pairwise result
  kUnidentified,  // the results do not tell it apart from the others
  kPoint,         // elo, with its 95% interval [low, high]
  kAtLeast,       // the 95% interval is [low, infinity)
  kAtMost,        // the 95% interval is (-infinity, high]
  kUnbounded,     // the games put it on no finite scale (shown as a dash)
};

struct Rating {
  Estimate estimate = Estimate::kAbsent;
  double elo = 0;
  double low = 0;
  double high = 0;
  // A one-sided bound from a clean sweep in the games, rather than an end the bootstrap left
  // open.
  bool by_sweep = false;
  // How likely it is that the difference is above 0: the share of the bootstrap's rounds in
  // which it is (ties count half), or for a clean sweep one minus its chance between equals.
  // Not a number where there is none.
  double superiority = std::numeric_limits<double>::quiet_NaN();
};

// Two strengths compared: the Elo by which the first leads the second.
struct HeadToHead {
  int first = 0;
  int second = 0;
  int64_t games = 0;  // finished games that held both
  Rating lead;
};

// A doubles team matchup: how often each team won, and the Elo by which the first team's
// strengths (summed) lead the second's.
struct TeamMatchup {
  std::array<int8_t, 2> first{};  // strengths, in increasing order; the lesser team first
  std::array<int8_t, 2> second{};
  int64_t first_wins = 0;
  int64_t second_wins = 0;
  Rating lead;
};

struct Ratings {
  // Strengths and seats fitted together; else each alone.
  bool joint = false;
  std::array<Rating, kStrengths> strengths{};  // relative to the mean of the strengths present
  std::array<Rating, kSeats> seats{};          // singles: relative to the mean of the seats
  Rating seat_pair;  // doubles: seats 1 and 3 as a team over seats 2 and 4
  int64_t seat_pair_first_wins = 0;
  int64_t seat_pair_second_wins = 0;
  // Every two strengths present, the stronger by the fit first.
  std::vector<HeadToHead> head_to_head;
  std::vector<TeamMatchup> matchups;  // doubles
  // Some strength present is not identified by the results.
  bool strengths_unidentified = false;
  // Singles: the strengths (the seats) fall into groups, each of which always placed above the
  // groups below, listed from the top; empty when they do not.
  std::vector<std::vector<int>> strength_groups;
  std::vector<std::vector<int>> seat_groups;
};

// The confidence level of every interval in the tables, and the normal quantile it takes.
inline constexpr double kConfidence = 0.95;
inline constexpr double kNormalQuantile = 1.959963984540054;  // of 1 - (1 - 0.95) / 2

// The bootstrap rounds the tables use: enough that the interval ends of a thousand-game run
// move by well under one Elo from one bootstrap seed to another (the Monte Carlo error of an
// end falls as one over the square root of the rounds).
inline constexpr int kBootstrapRounds = 20000;
inline constexpr uint64_t kBootstrapSeed = 12345;

// What the games tell of every rating, with intervals from `bootstrap_rounds` resamples of
// whole games (seeded: reproducible, the same on any number of threads), played on up to
// `threads` threads.
Ratings FitRatings(const GameCounts& games, int bootstrap_rounds, uint64_t seed, int threads = 1);

// The fit alone, in Elo (strengths relative to the mean of those present, seats to the mean of
// the seats): what FitRatings shows as points. `iterations`, when given, receives how many
// Newton steps the fit with the prior took (the one after it, with the far weaker pull, starts
// where that one ends).
TermVector FitElo(const GameCounts& games, Model model, int* iterations = nullptr);

// The q-quantile (0..1) of sorted values, between the two nearest ranks (rank (n - 1) q, from
// 0): the quantiles for q and 1 - q lie equally far from either end. An infinite value among
// the nearest ranks gives that infinity.
double SortedQuantile(const std::vector<double>& sorted, double q);

// Elo of a winning share p: 400 log10(p / (1 - p)); infinite at 0 and 1.
double EloOfShare(double p);

}  // namespace korvani
