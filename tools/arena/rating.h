#pragma once
// Elo-style ratings from game results, fitted Bradley-Terry style: each side's strength is the
// sum of its players' log-strengths, and the side with log-strength a beats the side with b
// with probability 1 / (1 + exp(b - a)). The rated players are the computer strengths, or the
// seats when the tables ask what a seat is worth.
//
// The fit works on counts: how often each (winners, losers) pairing occurred, and for the
// bootstrap how often each whole game's set of pairings occurred. Its cost is the same for ten
// games as for a million.
//
// Before it fits, it asks what the games can tell. A rating relative to the mean of the players
// present is shown only where the pairings identify it (fixed partners in doubles identify only
// the difference between the two teams), and only as a point with an interval where the data
// bound it on both sides: a player that never lost (or never won) gets a one-sided bound, and
// players that cannot be put on one scale get none. A weak prior keeps each fit finite; it
// decides nothing that the table shows.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/player_type.h"
#include "game/seat.h"

namespace korvani {

// The players a fit rates: the four computer strengths (pink 0 .. blue 3), or the four seats
// (seat 1 as 0 .. seat 4 as 3).
inline constexpr int kRated = 4;
inline constexpr int kStrengths = kComputerStrengths;
static_assert(kStrengths == kRated && kSeats == kRated);

// One decided pairing: the players on the winning and the losing side; a side has one player in
// singles (a pairwise result) and two in doubles (the team, in increasing order).
struct Pairing {
  std::array<int8_t, 2> winners{};
  std::array<int8_t, 2> losers{};
  int8_t side_size = 1;  // 1 or 2
  auto operator<=>(const Pairing&) const = default;
};

// The pairings of one game, in a fixed order; the bootstrap resamples whole games.
using GamePairings = std::vector<Pairing>;

// How many games gave each set of pairings (an unfinished game gives the empty set).
class GameCounts {
 public:
  void Add(const GamePairings& game, int64_t times = 1);
  int64_t games() const { return games_; }
  const std::map<GamePairings, int64_t>& patterns() const { return patterns_; }
  // How often each pairing occurred over all games.
  std::map<Pairing, double> PairingCounts() const;

 private:
  std::map<GamePairings, int64_t> patterns_;
  int64_t games_ = 0;
};

// What the table can say of one player's rating.
enum class Estimate {
  kAbsent,        // in no decided pairing
  kUnidentified,  // the pairings do not tell it apart from the others
  kPoint,         // elo, with its 95% interval [low, high]
  kAtLeast,       // never lost: the 95% interval is [low, infinity)
  kAtMost,        // never won: the 95% interval is (-infinity, high]
  kUnbounded,     // some players always beat others, and this one lies on no finite scale
};

struct Rating {
  Estimate estimate = Estimate::kAbsent;
  double elo = 0;  // relative to the mean of the players present
  double low = 0;
  double high = 0;
};

struct Ratings {
  std::array<Rating, kRated> of{};
  // Some present player is not identified by the pairings.
  bool unidentified = false;
  // The data set no finite rating: in singles, players fall into groups that always placed
  // above the groups below (listed from the top); in doubles, some team matchup went one way.
  bool separated = false;
  std::vector<std::vector<int>> groups;
};

// The confidence level of every interval in the tables, and the normal quantile it takes.
inline constexpr double kConfidence = 0.95;
inline constexpr double kNormalQuantile = 1.959963984540054;  // of 1 - (1 - 0.95) / 2

// The bootstrap rounds the tables use: enough that the interval ends of a thousand-game run
// move by well under one Elo from one bootstrap seed to another (the Monte Carlo error of an
// end falls as one over the square root of the rounds).
inline constexpr int kBootstrapRounds = 20000;
inline constexpr uint64_t kBootstrapSeed = 12345;

// What the games tell of each player's rating, with intervals from `bootstrap_rounds` resamples
// of whole games (seeded: reproducible, the same on any number of threads), played on up to
// `threads` threads.
Ratings FitRatings(const GameCounts& games, int bootstrap_rounds, uint64_t seed, int threads = 1);

// The Bradley-Terry fit alone, in Elo relative to the mean of the players present, from the
// number of times each pairing occurred; absent players get 0. `iterations`, when given,
// receives how many Newton steps the fit took.
std::array<double, kRated> FitElo(const std::map<Pairing, double>& counts,
                                  int* iterations = nullptr);

// The q-quantile (0..1) of sorted values, between the two nearest ranks (rank (n - 1) q, from
// 0): the quantiles for q and 1 - q lie equally far from either end.
double SortedQuantile(const std::vector<double>& sorted, double q);

// Elo of a winning share p: 400 log10(p / (1 - p)); infinite at 0 and 1.
double EloOfShare(double p);

}  // namespace korvani
