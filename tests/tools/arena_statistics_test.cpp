// The arena's interval and quantile arithmetic, against answers known in advance: the Wilson
// score intervals, Student's t, the mean's interval, the bootstrap's quantiles and the think
// times' histogram.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/arena/rating.h"
#include "tools/arena/summary.h"
#include "tools/arena/think_times.h"

namespace korvani {
namespace {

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

// Student's t at 97.5% from the tables (Abramowitz and Stegun, table 26.10).
TEST(StudentQuantile, MatchesTheTables) {
  struct Case {
    int64_t degrees;
    double t;
  };
  for (const Case& c :
       {Case{1, 12.7062}, Case{2, 4.3027}, Case{3, 3.1824}, Case{5, 2.5706}, Case{10, 2.2281},
        Case{30, 2.0423}, Case{120, 1.9799}, Case{1000000, 1.9600}}) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(StudentQuantile975(c.degrees), c.t, 0.004);
  }
}

TEST(MeanInterval, IsTheMeanPlusOrMinusTTimesItsStandardError) {
  // Places 1, 2, 2, 3, 4, 4: mean 8/3, sample variance 22/15, five degrees of freedom.
  const Interval interval = MeanInterval(16, 50, 6);
  const double spread = 2.5706 * std::sqrt(22.0 / 15 / 6);
  EXPECT_NEAR(interval.low, 16.0 / 6 - spread, 1e-3);
  EXPECT_NEAR(interval.high, 16.0 / 6 + spread, 1e-3);
  EXPECT_EQ(MeanInterval(3, 9, 1).low, 3) << "one value: nothing to spread";
}

// The bootstrap's interval ends: between the nearest ranks, and as far from either end for q as
// for 1 - q, so that a 95% interval cuts 2.5% from each tail.
TEST(SortedQuantile, InterpolatesBetweenRanksSymmetrically) {
  const std::vector<double> values{1, 2, 3, 4, 5};
  EXPECT_EQ(SortedQuantile(values, 0.5), 3);
  EXPECT_DOUBLE_EQ(SortedQuantile(values, 0.3), 2.2);
  EXPECT_EQ(SortedQuantile(values, 1.0), 5);
  EXPECT_EQ(SortedQuantile(values, 0.0), 1);
  EXPECT_EQ(SortedQuantile({}, 0.5), 0);
  std::vector<double> ramp(200);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<double>(i);
  EXPECT_NEAR(SortedQuantile(ramp, 0.025) - ramp.front(), ramp.back() - SortedQuantile(ramp, 0.975),
              1e-9);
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
    const double want = exact[static_cast<size_t>(q * (exact.size() - 1))];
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

// Few moves, each in a bucket of its own: the quantile is the value of rank floor(q (n - 1)),
// not one rank off either way.
TEST(ThinkTimes, QuantileOfFewMovesTakesTheRightRank) {
  ThinkTimes times;
  for (const double ms : {5.0, 1.0, 4.0, 2.0, 3.0}) times.Add(ms);
  struct Case {
    double q, ms;
  };
  for (const Case& c : {Case{0.0, 1}, Case{0.25, 2}, Case{0.5, 3}, Case{0.74, 3}, Case{0.75, 4},
                        Case{0.99, 4}, Case{1.0, 5}}) {
    SCOPED_TRACE(c.q);
    EXPECT_NEAR(times.Quantile(c.q), c.ms, 0.006 * c.ms);
  }
  EXPECT_DOUBLE_EQ(times.mean(), 3.0);
}

}  // namespace
}  // namespace korvani
