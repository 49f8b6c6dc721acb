// The arena's numbers, against answers known in advance: the Bradley-Terry ratings, the Wilson
// intervals, the think-time quantiles and the summary table they end up in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tools/arena/rating.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"
#include "tools/arena/think_times.h"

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

TEST(BradleyTerry, BootstrapIntervalHoldsTheFitAndNarrowsWithMoreGames) {
  auto run = [](int64_t times) {
    GameCounts games;
    games.Add({Beats(1, 0)}, 3 * times);
    games.Add({Beats(0, 1)}, times);
    games.Add({}, times);  // stopped at the ply cap: no pairing
    return FitRatings(games, 200, 1);
  };
  const auto few = run(25);
  const auto many = run(2500);
  for (const auto& ratings : {few, many}) {
    EXPECT_TRUE(ratings[1].present);
    EXPECT_FALSE(ratings[2].present);
    EXPECT_LT(ratings[1].low, ratings[1].elo);
    EXPECT_GT(ratings[1].high, ratings[1].elo);
    EXPECT_NEAR(ratings[1].elo, kEloOf75Percent / 2, 0.5);
  }
  EXPECT_LT(many[1].high - many[1].low, (few[1].high - few[1].low) / 5);
  const auto again = run(25);
  EXPECT_EQ(again[1].low, few[1].low) << "the bootstrap is seeded";
}

// Published 95% Wilson score intervals (Newcombe 1998, Statistics in Medicine 17, table I).
TEST(WilsonInterval, MatchesPublishedValues) {
  struct Case {
    int wins, n;
    double low, high;
  };
  for (const Case& c : {Case{81, 263, 0.2553, 0.3662}, Case{15, 148, 0.0624, 0.1605},
                        Case{0, 20, 0.0, 0.1611}, Case{1, 29, 0.0061, 0.1718}}) {
    SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.n));
    const Interval interval = Wilson(c.wins, c.n);
    EXPECT_NEAR(interval.low, c.low, 5e-5);
    EXPECT_NEAR(interval.high, c.high, 5e-5);
  }
  EXPECT_EQ(Wilson(0, 0).high, 0);
}

TEST(ThinkTimes, QuantilesWithinOnePercentAndTheMaximumExact) {
  ThinkTimes times;
  std::vector<double> exact;
  // Times from 2 microseconds to 30 ms, unevenly spread, as the strengths give them.
  for (int i = 0; i < 20000; ++i) {
    const double ms = 0.002 * std::pow(15000.0, std::pow((i * 7919 % 20000) / 20000.0, 3));
    times.Add(ms);
    exact.push_back(ms);
  }
  std::sort(exact.begin(), exact.end());
  for (const double q : {0.0, 0.01, 0.25, 0.5, 0.9, 0.99, 0.999}) {
    SCOPED_TRACE(q);
    const double want = SortedQuantile(exact, q);
    EXPECT_NEAR(times.Quantile(q), want, 0.01 * want);
  }
  EXPECT_EQ(times.Quantile(1.0), exact.back());
  EXPECT_EQ(times.count(), 20000);

  ThinkTimes merged;
  merged.Add(times);
  EXPECT_EQ(merged.Quantile(0.5), times.Quantile(0.5));
  ThinkTimes one;
  one.Add(0.5);
  EXPECT_EQ(one.Quantile(0.5), 0.5);
  EXPECT_EQ(ThinkTimes().Quantile(0.5), 0);
}

TEST(SortedQuantile, TakesTheRankBelow) {
  const std::vector<double> values{1, 2, 3, 4, 5};
  EXPECT_EQ(SortedQuantile(values, 0.5), 3);
  EXPECT_EQ(SortedQuantile(values, 0.99), 4);
  EXPECT_EQ(SortedQuantile(values, 1.0), 5);
  EXPECT_EQ(SortedQuantile({}, 0.5), 0);
}

// Seats 1 and 3 yellow (3), 2 and 4 pink (2), finishing in seat order: yellow wins three of
// the four pairings of every game, so the table shows it 191 Elo above pink.
TEST(SummaryTable, ShowsTheWinnerAboveByTheKnownMargin) {
  ArenaTally tally;
  ArenaGameSetup setup;
  setup.types = {kHuman, kYellowPlayer, kPinkPlayer, kYellowPlayer, kPinkPlayer};
  GameOutcome result;
  result.finished = true;
  result.standing = {kNoSeat, kBottomSeat, kLeftSeat, kTopSeat, kRightSeat};
  result.plies = 40;
  std::array<ThinkTimes, kStrengths> think_ms;
  think_ms[StrengthIndex(kYellowPlayer)].Add(2.0);
  think_ms[StrengthIndex(kPinkPlayer)].Add(1.0);
  for (int game = 0; game < 100; ++game) {
    tally.Add(setup, result);
    tally.AddThinkTimes(think_ms);
  }
  const std::string table = Summarize(tally, 2.0);
  EXPECT_NE(
      table.find("pink (2)              200     3.00   0.0% [ 0.0,  1.9]      -95 [-95, -95]"),
      std::string::npos)
      << table;
  EXPECT_NE(
      table.find("yellow (3)            200     2.00  50.0% [43.1, 56.9]      +95 [+95, +95]"),
      std::string::npos)
      << table;
  EXPECT_NE(table.find("   2.000    2.000    2.000\n"), std::string::npos) << table;
  EXPECT_NE(table.find("games 100: 100 finished, 0 stopped at the ply cap; 40.0 plies a game\n"
                       "50.0 games per second (2.00 s)\n"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace korvani
