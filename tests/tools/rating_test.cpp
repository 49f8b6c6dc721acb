// The ratings against answers known in advance: the Bradley-Terry fit, the bootstrap's
// resampling of whole games at the stated level, what a design identifies (singles, rotated and
// fixed doubles, from games drawn from known strengths), and the one-sided bounds of a strength
// that never lost or never won.

#include "tools/arena/rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tests/tools/synthetic_games.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"
#include "tools/arena/tournament.h"

namespace korvani {
namespace {

constexpr double kEloOf75Percent = 190.84850188786498;  // 400 log10 3

Pairing Beats(int winner, int loser) { return {{int8_t(winner), 0}, {int8_t(loser), 0}, 1}; }
Pairing TeamBeats(int a, int b, int c, int d) {
  return {{int8_t(a), int8_t(b)}, {int8_t(c), int8_t(d)}, 2};
}

struct FitCase {
  const char* name;
  std::map<Pairing, double> counts;
  std::vector<int> better, worse;  // the sides whose Elo difference is known
  double difference;
};

TEST(BradleyTerry, KnownAnswers) {
  const FitCase cases[] = {
      {"three to one is 400 log10 3",
       {{Beats(1, 0), 750}, {Beats(0, 1), 250}},
       {1},
       {0},
       kEloOf75Percent},
      {"the same from fewer games",
       {{Beats(3, 2), 30}, {Beats(2, 3), 10}},
       {3},
       {2},
       kEloOf75Percent},
      {"equal records are equal", {{Beats(0, 2), 40}, {Beats(2, 0), 40}}, {0}, {2}, 0},
      {"a chain adds up",
       {{Beats(1, 0), 750},
        {Beats(0, 1), 250},
        {Beats(2, 1), 750},
        {Beats(1, 2), 250},
        {Beats(2, 0), 900},
        {Beats(0, 2), 100}},
       {2},
       {0},
       2 * kEloOf75Percent},
      {"a team is the sum of its partners",
       {{TeamBeats(0, 1, 2, 3), 300}, {TeamBeats(2, 3, 0, 1), 100}},
       {0, 1},
       {2, 3},
       kEloOf75Percent},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    int iterations = 0;
    const auto elo = FitElo(c.counts, &iterations);
    double difference = 0;
    for (int s : c.better) difference += elo[s];
    for (int s : c.worse) difference -= elo[s];
    EXPECT_NEAR(difference, c.difference, 0.2);
    EXPECT_LT(iterations, 30);
    double sum = 0;
    for (double e : elo) sum += e;
    EXPECT_NEAR(sum, 0, 1e-6) << "the ratings are relative to their mean";
  }
}

TEST(BradleyTerry, SignIsTheWinnersAndAbsentStrengthsAreZero) {
  const auto elo = FitElo({{Beats(1, 0), 750}, {Beats(0, 1), 250}});
  EXPECT_NEAR(elo[1], kEloOf75Percent / 2, 0.1);
  EXPECT_NEAR(elo[0], -kEloOf75Percent / 2, 0.1);
  EXPECT_EQ(elo[2], 0);
  EXPECT_EQ(elo[3], 0);
}

TEST(BradleyTerry, AStrengthThatNeverLosesStaysFiniteAndOnTop) {
  const auto elo =
      FitElo({{Beats(3, 0), 500}, {Beats(3, 1), 500}, {Beats(1, 0), 60}, {Beats(0, 1), 40}});
  for (double e : elo) EXPECT_TRUE(std::isfinite(e));
  EXPECT_GT(elo[3], elo[1] + 500);
  EXPECT_GT(elo[1], elo[0]);
}

// Two seats of each of two strengths: each game gives four pairings of them, which made the old
// simultaneous per-strength steps overshoot and diverge.
TEST(BradleyTerry, TwoSeatsOfEachStrengthConverges) {
  for (const double games : {10.0, 1000.0, 1e7}) {
    SCOPED_TRACE(games);
    int iterations = 0;
    const auto elo = FitElo({{Beats(1, 0), 2.6 * games}, {Beats(0, 1), 1.4 * games}}, &iterations);
    EXPECT_GT(elo[1], 0);
    EXPECT_NEAR(elo[1] - elo[0], 400 * std::log10(2.6 / 1.4), 0.5);
    EXPECT_LT(iterations, 30);
  }
}

TEST(Bootstrap, IntervalHoldsTheFitAndNarrowsWithMoreGames) {
  auto run = [](int64_t times) {
    GameCounts games;
    games.Add({Beats(1, 0)}, 3 * times);
    games.Add({Beats(0, 1)}, times);
    games.Add({}, times);  // stopped at the ply cap: no pairing
    return FitRatings(games, 2000, 1);
  };
  const auto few = run(25);
  const auto many = run(2500);
  for (const auto& ratings : {few, many}) {
    EXPECT_EQ(ratings.of[1].estimate, Estimate::kPoint);
    EXPECT_EQ(ratings.of[2].estimate, Estimate::kAbsent);
    EXPECT_LT(ratings.of[1].low, ratings.of[1].elo);
    EXPECT_GT(ratings.of[1].high, ratings.of[1].elo);
    EXPECT_NEAR(ratings.of[1].elo, kEloOf75Percent / 2, 0.5);
  }
  EXPECT_LT(many.of[1].high - many.of[1].low, (few.of[1].high - few.of[1].low) / 5);
  const auto again = run(25);
  EXPECT_EQ(again.of[1].low, few.of[1].low) << "the bootstrap is seeded";
}

TEST(Bootstrap, TheSameOnAnyNumberOfThreads) {
  GameCounts games;
  games.Add({Beats(1, 0), Beats(2, 0), Beats(1, 2)}, 30);
  games.Add({Beats(0, 1), Beats(2, 1), Beats(0, 2)}, 20);
  games.Add({Beats(2, 1), Beats(2, 0), Beats(1, 0)}, 25);
  const Ratings one = FitRatings(games, 2100, 9, 1);
  const Ratings three = FitRatings(games, 2100, 9, 3);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(one.of[s].low, three.of[s].low) << s;
    EXPECT_EQ(one.of[s].high, three.of[s].high) << s;
  }
}

// 300 games won by strength 1 and 100 by strength 0, each giving one pairing or four (two seats
// of each strength, one pair of them always above the other). The games are the independent
// trials either way: the 95% interval of strength 1 (half the difference) is the fit plus or
// minus 1.96 standard errors of the games' log-odds, 1.96 * 173.7 / sqrt(400 * 0.75 * 0.25) / 2
// = 19.7 Elo, whatever the pairings per game. Resampling pairings, or as many games as there are
// pairings, gives half that; a 90% interval 16.5.
TEST(Bootstrap, ResamplesWholeGamesAtTheStatedLevel) {
  for (const int pairings : {1, 4}) {
    SCOPED_TRACE(std::to_string(pairings) + " pairings a game");
    GameCounts games;
    games.Add(GamePairings(pairings, Beats(1, 0)), 300);
    games.Add(GamePairings(pairings, Beats(0, 1)), 100);
    const Rating r = FitRatings(games, kBootstrapRounds, kBootstrapSeed).of[1];
    ASSERT_EQ(r.estimate, Estimate::kPoint);
    EXPECT_NEAR(r.elo, kEloOf75Percent / 2, 0.1);
    EXPECT_NEAR((r.high - r.low) / 2, 19.7, 1.0);
    EXPECT_LT(r.low, r.elo);
    EXPECT_GT(r.high, r.elo);
  }
}

// A thousand rotated singles games of the four strengths about as strong as they play: each
// interval end moves by less than one Elo from one bootstrap seed to another.
TEST(Bootstrap, IntervalEndsBarelyMoveBetweenSeeds) {
  testing::SyntheticGames draw({-210, -39, +149, +101}, 1);
  ArenaOptions options;
  options.rotate = true;
  ArenaTally tally;
  for (int64_t i = 0; i < 1000; ++i) {
    const SeatTypes types = PlanGame(options, i).types;
    tally.Add(kSingles, types, draw.Singles(types));
  }
  std::array<double, kStrengths> lowest_low, highest_low, lowest_high, highest_high;
  lowest_low.fill(1e9), highest_low.fill(-1e9), lowest_high.fill(1e9), highest_high.fill(-1e9);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const Ratings ratings = FitRatings(tally.strength_results, kBootstrapRounds, seed, 4);
    for (int s = 0; s < kStrengths; ++s) {
      lowest_low[s] = std::min(lowest_low[s], ratings.of[s].low);
      highest_low[s] = std::max(highest_low[s], ratings.of[s].low);
      lowest_high[s] = std::min(lowest_high[s], ratings.of[s].high);
      highest_high[s] = std::max(highest_high[s], ratings.of[s].high);
    }
  }
  for (int s = 0; s < kStrengths; ++s) {
    SCOPED_TRACE(s);
    EXPECT_LT(highest_low[s] - lowest_low[s], 1.0);
    EXPECT_LT(highest_high[s] - lowest_high[s], 1.0);
  }
}

// Games drawn from strengths +200, 0, -100, -100 in every kind of run: what the ratings say of
// each strength, and that the truth lies inside the intervals where they give one.
TEST(Identification, SyntheticGamesFromKnownStrengths) {
  constexpr std::array<double, kStrengths> kTruth = {+200, 0, -100, -100};
  struct Case {
    const char* name;
    GameMode mode;
    bool rotate;
    int64_t games;
    bool identified;
  };
  for (const Case& c :
       {Case{"singles, rotated", kSingles, true, 2400, true},
        Case{"singles, fixed seats", kSingles, false, 2400, true},
        Case{"doubles, rotated", kDoubles, true, 2400, true},
        Case{"doubles, fixed partners", kDoubles, false, 2400, false},
        Case{"doubles, rotated but only 4 games: one set of partners", kDoubles, true, 4, false}}) {
    SCOPED_TRACE(c.name);
    testing::SyntheticGames draw(kTruth, 7);
    ArenaOptions options;
    options.rotate = c.rotate;
    ArenaTally tally;
    for (int64_t i = 0; i < c.games; ++i) {
      const SeatTypes types = PlanGame(options, i).types;
      tally.Add(c.mode, types, c.mode == kSingles ? draw.Singles(types) : draw.Doubles(types));
    }
    const Ratings ratings = FitRatings(tally.strength_results, 2000, kBootstrapSeed);
    EXPECT_EQ(ratings.unidentified, !c.identified);
    for (int s = 0; s < kStrengths; ++s) {
      SCOPED_TRACE(s);
      const Rating& r = ratings.of[s];
      if (!c.identified) {
        EXPECT_EQ(r.estimate, Estimate::kUnidentified) << "a number the prior made up";
        continue;
      }
      ASSERT_EQ(r.estimate, Estimate::kPoint);
      // A 95% interval misses now and then; stretched to 1.7 times its reach on each side (some
      // 3.3 standard errors) it holds the truth but for one time in a thousand.
      EXPECT_LT(r.elo - 1.7 * (r.elo - r.low), kTruth[s]);
      EXPECT_GT(r.elo + 1.7 * (r.high - r.elo), kTruth[s]);
      EXPECT_LT(r.high - r.low, 120);
    }
  }
}

// Hand-made patterns where some strengths always placed above others: a lone strength at the
// top gets a lower bound, a lone one at the bottom an upper bound, the rest no number.
TEST(OneSided, AStrengthThatNeverLostOrNeverWonIsBoundedOnOneSide) {
  const double z2 = kNormalQuantile * kNormalQuantile;
  struct Case {
    const char* name;
    std::vector<std::pair<GamePairings, int64_t>> games;
    std::array<Estimate, kStrengths> estimates;
    std::array<double, kStrengths> bounds;  // for kAtLeast and kAtMost
    size_t groups;
  };
  const Case cases[] = {
      {"blue above three pinks in each of 4 games",
       {{{Beats(3, 0), Beats(3, 0), Beats(3, 0)}, 4}},
       {Estimate::kAtMost, Estimate::kAbsent, Estimate::kAbsent, Estimate::kAtLeast},
       {-EloOfShare(4 / (4 + z2)) / 2, 0, 0, EloOfShare(4 / (4 + z2)) / 2},
       2},
      {"the same in 1000 games",
       {{{Beats(3, 0), Beats(3, 0), Beats(3, 0)}, 1000}},
       {Estimate::kAtMost, Estimate::kAbsent, Estimate::kAbsent, Estimate::kAtLeast},
       {-EloOfShare(1000 / (1000 + z2)) / 2, 0, 0, EloOfShare(1000 / (1000 + z2)) / 2},
       2},
      {"blue first in all 50 games, the others mixed below it",
       {{{Beats(3, 2), Beats(3, 1), Beats(3, 0), Beats(2, 1), Beats(2, 0), Beats(1, 0)}, 30},
        {{Beats(3, 0), Beats(3, 1), Beats(3, 2), Beats(0, 1), Beats(0, 2), Beats(1, 2)}, 20}},
       {Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kAtLeast},
       {0, 0, 0, EloOfShare(50 / (50 + z2)) * 3 / 4},
       2},
      {"pink last in all 50 games",
       {{{Beats(3, 2), Beats(3, 1), Beats(3, 0), Beats(2, 1), Beats(2, 0), Beats(1, 0)}, 30},
        {{Beats(1, 2), Beats(1, 3), Beats(1, 0), Beats(2, 3), Beats(2, 0), Beats(3, 0)}, 20}},
       {Estimate::kAtMost, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded},
       {-EloOfShare(50 / (50 + z2)) * 3 / 4, 0, 0, 0},
       2},
      {"yellow-green and blue always above pink and yellow",
       {{{Beats(3, 2), Beats(3, 1), Beats(3, 0), Beats(2, 1), Beats(2, 0), Beats(1, 0)}, 30},
        {{Beats(2, 3), Beats(2, 0), Beats(2, 1), Beats(3, 0), Beats(3, 1), Beats(0, 1)}, 20}},
       {Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded},
       {0, 0, 0, 0},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCounts games;
    for (const auto& [pattern, times] : c.games) games.Add(pattern, times);
    const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
    EXPECT_TRUE(ratings.separated);
    EXPECT_EQ(ratings.groups.size(), c.groups);
    for (int s = 0; s < kStrengths; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(ratings.of[s].estimate, c.estimates[s]);
      if (c.estimates[s] == Estimate::kAtLeast) {
        EXPECT_NEAR(ratings.of[s].low, c.bounds[s], 1e-9);
      }
      if (c.estimates[s] == Estimate::kAtMost) {
        EXPECT_NEAR(ratings.of[s].high, c.bounds[s], 1e-9);
      }
    }
  }
  EXPECT_GT(EloOfShare(1000 / (1000 + z2)) / 2, 480) << "the bound grows with the games";
}

// In doubles, a team matchup that one team always won leaves no finite rating for anyone.
TEST(OneSided, ADoublesMatchupOneTeamAlwaysWonRatesNoStrength) {
  GameCounts games;
  games.Add({TeamBeats(2, 3, 0, 1)}, 30);
  games.Add({TeamBeats(0, 2, 1, 3)}, 20);
  games.Add({TeamBeats(1, 3, 0, 2)}, 10);
  games.Add({TeamBeats(0, 3, 1, 2)}, 15);
  games.Add({TeamBeats(1, 2, 0, 3)}, 15);
  const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
  EXPECT_TRUE(ratings.separated);
  for (const Rating& r : ratings.of) EXPECT_EQ(r.estimate, Estimate::kUnbounded);
}

}  // namespace
}  // namespace korvani
