// The bound of a clean sweep against its defining chance, worked out by listing every order of
// the seats under Plackett-Luce: at the bound the sweep's chance is 2.5%, for one game to many,
// for a side of one seat or two against one to three, and in doubles.

#include "tools/arena/sweep_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace korvani {
namespace {

// The chance that `above` seats of strength 10^(elo / 400) take the first places among them and
// `below` seats of strength 1, summed over every order Plackett-Luce can give them.
double ChanceByEveryOrder(int above, int below, double elo) {
  std::vector<int> order(above + below);
  std::iota(order.begin(), order.end(), 0);  // 0 .. above - 1 the sweeping side's seats
  const double strong = std::pow(10.0, elo / 400);
  double sweeps = 0;
  do {
    double chance = 1, left = above * strong + below;
    for (const int seat : order) {
      const double weight = seat < above ? strong : 1;
      chance *= weight / left;
      left -= weight;
    }
    if (*std::max_element(order.begin(), order.begin() + above) == above - 1) sweeps += chance;
  } while (std::next_permutation(order.begin(), order.end()));
  return sweeps;
}

TEST(SweepBound, AtTheBoundTheSweepHasItsDefiningChance) {
  struct Shape {
    const char* name;
    SweepGame game;
  };
  for (const Shape& shape :
       {Shape{"one seat first of four", {1, 3, 1}}, Shape{"one seat last of four", {3, 1, 1}},
        Shape{"two seats first and second of four", {2, 2, 1}},
        Shape{"one seat above one", {1, 1, 1}}}) {
    for (const int games : {1, 2, 3, 4, 8, 24}) {
      SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(games) + " games");
      const double bound = SweepBound({{shape.game, games}});
      const double one = ChanceByEveryOrder(shape.game.above, shape.game.below, bound);
      EXPECT_NEAR(std::pow(one, games), 0.025, 1e-9);
      EXPECT_NEAR(SweepChance({{shape.game, games}}, bound), 0.025, 1e-9);
      EXPECT_LT(SweepChance({{shape.game, games}}, bound - 1), 0.025) << "a smaller lead";
    }
  }
}

// Worked by hand: a first place of four in n games has chance 1 / (1 + 3 r)^n at a lead of
// -400 log10 r; a doubles team's win 1 / (1 + r).
TEST(SweepBound, KnownValues) {
  const auto first_of_four = [](int games) {
    const double r = (1 / std::pow(0.025, 1.0 / games) - 1) / 3;
    return -400 * std::log10(r);
  };
  for (const int games : {1, 2, 3, 4, 8}) {
    SCOPED_TRACE(games);
    EXPECT_NEAR(SweepBound({{{1, 3, 1}, games}}), first_of_four(games), 1e-6);
  }
  EXPECT_NEAR(SweepBound({{{1, 3, 1}, 1}}), -400 * std::log10(13.0), 1e-6);
  EXPECT_NEAR(SweepBound({{{1, 1, 1}, 1}}), -400 * std::log10(39.0), 1e-6);
  // Partners of one strength: the team leads by twice the strength's lead.
  EXPECT_NEAR(SweepBound({{{1, 1, 2}, 5}}), SweepBound({{{1, 1, 1}, 5}}) / 2, 1e-6);
  // Games of two shapes together: the chances multiply.
  const Sweep mixed = {{{1, 3, 1}, 2}, {{2, 2, 1}, 3}};
  const double bound = SweepBound(mixed);
  EXPECT_NEAR(
      std::pow(ChanceByEveryOrder(1, 3, bound), 2) * std::pow(ChanceByEveryOrder(2, 2, bound), 3),
      0.025, 1e-9);
}

}  // namespace
}  // namespace korvani
