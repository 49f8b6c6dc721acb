#pragma once
// Elo-style ratings of the computer strengths from game results, fitted Bradley-Terry style:
// each side's strength is the sum of its players' log-strengths, and the side with log-strength
// a beats the side with b with probability 1 / (1 + exp(b - a)).
//
// The fit works on counts: how often each (winners, losers) pairing of strengths occurred, and
// for the bootstrap how often each whole game's set of pairings occurred. Its cost is the same
// for ten games as for a million.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/player_type.h"

namespace korvani {

inline constexpr int kStrengths = kComputerStrengths;  // PlayerType 2..5, index 0..3

// One decided pairing: the strengths (0..3) on the winning and the losing side; a side has one
// player in singles (a pairwise result) and two in doubles (the team, in increasing order).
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

 private:
  std::map<GamePairings, int64_t> patterns_;
  int64_t games_ = 0;
};

struct Rating {
  bool present = false;  // the strength took part in some pairing
  double elo = 0;        // relative to the mean of the strengths present
  double low = 0;        // 95% interval, by bootstrap over whole games
  double high = 0;
};

// Fits the ratings, with `bootstrap_rounds` resamples for the intervals (seeded: reproducible).
std::array<Rating, kStrengths> FitRatings(const GameCounts& games, int bootstrap_rounds,
                                          uint64_t seed);

// The Bradley-Terry fit alone, in Elo relative to the mean of the strengths present, from the
// number of times each pairing occurred; absent strengths get 0. `iterations`, when given,
// receives how many Newton steps the fit took.
std::array<double, kStrengths> FitElo(const std::map<Pairing, double>& counts,
                                      int* iterations = nullptr);

// The q-quantile (0..1) of sorted values: the value of rank floor(q * (n - 1)).
double SortedQuantile(const std::vector<double>& sorted, double q);

}  // namespace korvani
