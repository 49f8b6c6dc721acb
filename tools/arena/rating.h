#pragma once
// Elo-style ratings of the computer strengths from game results, fitted Bradley-Terry style:
// each side's strength is the sum of its players' log-strengths, and the side with log-strength
// a beats the side with b with probability 1 / (1 + exp(b - a)).

#include <array>
#include <cstdint>
#include <vector>

#include "game/player_type.h"

namespace korvani {

inline constexpr int kStrengths = kComputerStrengths;  // PlayerType 2..5, index 0..3

// One decided pairing: the strengths (0..3) on the winning and the losing side; a side has one
// player in singles (a pairwise result) and two in doubles (the team).
struct Pairing {
  std::array<int8_t, 2> winners;
  std::array<int8_t, 2> losers;
  int8_t side_size;  // 1 or 2
};

// The pairings of one game; the bootstrap resamples whole games.
using GamePairings = std::vector<Pairing>;

struct Rating {
  bool present = false;  // the strength took part in some pairing
  double elo = 0;        // relative to the mean of the strengths present
  double low = 0;        // 95% interval, by bootstrap over whole games
  double high = 0;
};

// Fits the ratings, with `bootstrap_rounds` resamples for the intervals (seeded: reproducible).
std::array<Rating, kStrengths> FitRatings(const std::vector<GamePairings>& games,
                                          int bootstrap_rounds, uint64_t seed);

}  // namespace korvani
