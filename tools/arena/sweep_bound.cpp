#include "tools/arena/sweep_bound.h"

#include <cmath>

namespace korvani {

namespace {

constexpr double kNatsPerElo = 2.302585092994046 / 400;  // ln 10 / 400

// log(1 + exp(x)), finite for large |x|.
double SoftPlus(double x) { return x > 0 ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x)); }

double LogSweepChance(const Sweep& sweep, double elo) {
  double sum = 0;
  for (const auto& [game, count] : sweep) {
    const double lead = game.times * elo * kNatsPerElo;
    // The sweeping side's seats left to place, `left` of them against all `below`: one of them
    // takes the next place with chance left q / (left q + below), q = exp(lead).
    for (int left = game.above; left > 0; --left)
      sum -= static_cast<double>(count) * SoftPlus(std::log(double(game.below) / left) - lead);
  }
  return sum;
}

}  // namespace

double SweepChance(const Sweep& sweep, double elo) { return std::exp(LogSweepChance(sweep, elo)); }

double SweepBound(const Sweep& sweep, double chance) {
  const double target = std::log(chance);
  // No game: nothing bounds the lead.
  if (LogSweepChance(sweep, -1e6) > target) return -HUGE_VAL;
  // The chance rises with the lead from 0 to 1: bracket the target, then halve the bracket.
  double low = -400, high = 400;
  while (LogSweepChance(sweep, low) > target) low *= 2;
  while (LogSweepChance(sweep, high) < target) high *= 2;
  for (int i = 0; i < 200 && high - low > 1e-9; ++i) {
    const double middle = 0.5 * (low + high);
    (LogSweepChance(sweep, middle) < target ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

}  // namespace korvani
