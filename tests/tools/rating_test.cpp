// The ratings against answers known in advance: the joint fit of strengths and seats on small
// hand-made sets and on the exact expected results of known strengths and seats, the
// bootstrap's resampling of whole games at the stated level, what a design identifies (singles,
// rotated and fixed doubles, from games drawn from known strengths), the one-sided bounds of a
// side that never lost or never won, and interval ends that only the prior would set.

#include "tools/arena/rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "tests/tools/synthetic_games.h"
#include "tools/arena/sweep_bound.h"
#include "tools/arena/tally.h"

namespace korvani {
namespace {

constexpr double kEloOf75Percent = 190.84850188786498;  // 400 log10 3
constexpr int kPink = 0, kYellow = 1, kYellowGreen = 2, kBlue = 3;

// A finished game: the strength and the seat (1..4) of each place, first to fourth.
PlacedGame Placed(GameMode mode, std::array<int, kSeats> strengths, std::array<int, kSeats> seats) {
  PlacedGame game;
  game.finished = true;
  game.mode = mode;
  for (int place = 0; place < kSeats; ++place) {
    game.strength[place] = static_cast<int8_t>(strengths[place]);
    game.seat[place] = static_cast<int8_t>(seats[place] - 1);
  }
  return game;
}

// The exact expected results of games between known strengths and seats, a million games for
// each seating of `types` (every seat order of them): each place order, or each team's win, as
// often as the model makes it, to the nearest game.
GameCounts ExpectedResults(GameMode mode, std::array<int, kSeats> types,
                           std::array<double, kStrengths> strength_elo,
                           std::array<double, kSeats> seat_elo) {
  GameCounts games;
  std::array<int, kSeats> seating = {0, 1, 2, 3};  // seat i holds types[seating[i]]
  do {
    std::array<double, kSeats> weight{};
    for (int seat = 0; seat < kSeats; ++seat)
      weight[seat] = std::pow(10.0, (strength_elo[types[seating[seat]]] + seat_elo[seat]) / 400);
    const auto add = [&](const std::array<int, kSeats>& order, double chance) {
      std::array<int, kSeats> strengths{}, seats{};
      for (int place = 0; place < kSeats; ++place) {
        strengths[place] = types[seating[order[place]]];
        seats[place] = order[place] + 1;
      }
      games.Add(Placed(mode, strengths, seats), std::llround(1e6 * chance));
    };
    if (mode == kDoubles) {
      const double odd = weight[0] * weight[2], even = weight[1] * weight[3];
      add({0, 2, 1, 3}, odd / (odd + even));
      add({1, 3, 0, 2}, even / (odd + even));
    } else {
      std::array<int, kSeats> order = {0, 1, 2, 3};
      do {
        double chance = 1, left = std::accumulate(weight.begin(), weight.end(), 0.0);
        for (const int seat : order) {
          chance *= weight[seat] / left;
          left -= weight[seat];
        }
        add(order, chance);
      } while (std::next_permutation(order.begin(), order.end()));
    }
  } while (std::next_permutation(seating.begin(), seating.end()));
  return games;
}

// A seat effect alone, a strength alone and both, in singles and in doubles: the joint fit gives
// back exactly the strengths and seats the results came from, where a fit of the seats alone
// shrinks the seat effects towards 0.
TEST(JointFit, GivesBackTheStrengthsAndSeatsOfExactExpectedResults) {
  struct Case {
    const char* name;
    GameMode mode;
    std::array<int, kSeats> types;
    std::array<double, kStrengths> strengths;  // mean 0 over those present
    std::array<double, kSeats> seats;          // mean 0
  };
  const std::array<double, kSeats> kSeatEffects = {-60, -20, +20, +60};
  const std::array<double, kStrengths> kStrengthsAsPlayed = {-210, -40, +150, +100};
  const Case cases[] = {
      {"singles, a seat effect alone", kSingles, {0, 1, 2, 3}, {}, kSeatEffects},
      {"singles, a strength alone", kSingles, {0, 1, 2, 3}, kStrengthsAsPlayed, {}},
      {"singles, both", kSingles, {0, 1, 2, 3}, kStrengthsAsPlayed, kSeatEffects},
      {"singles, both, two seats of each of two strengths",
       kSingles,
       {kPink, kPink, kBlue, kBlue},
       {-150, 0, 0, +150},
       kSeatEffects},
      {"doubles, both", kDoubles, {0, 1, 2, 3}, kStrengthsAsPlayed, {-40, -40, +40, +40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameCounts games = ExpectedResults(c.mode, c.types, c.strengths, c.seats);
    int iterations = 0;
    const TermVector elo = FitElo(games, Model::kJoint, &iterations);
    EXPECT_LT(iterations, 30);
    for (int s = 0; s < kStrengths; ++s) EXPECT_NEAR(elo[s], c.strengths[s], 0.05) << s;
    if (c.mode == kSingles) {
      for (int seat = 0; seat < kSeats; ++seat)
        EXPECT_NEAR(elo[kFirstSeatTerm + seat], c.seats[seat], 0.05) << "seat " << seat + 1;
    }
    const auto seat_pair = [](const TermVector& e) {
      return e[kFirstSeatTerm] + e[kFirstSeatTerm + 2] - e[kFirstSeatTerm + 1] -
             e[kFirstSeatTerm + 3];
    };
    EXPECT_NEAR(seat_pair(elo),
                seat_pair(TermVector{0, 0, 0, 0, c.seats[0], c.seats[1], c.seats[2], c.seats[3]}),
                0.1);
    if (c.mode == kSingles && c.seats[0] != 0 && c.strengths[0] != 0) {
      const TermVector alone = FitElo(games, Model::kSeatsAlone);
      EXPECT_GT(alone[kFirstSeatTerm], c.seats[0] + 10) << "the seats fitted alone shrink";
    }
  }
}

// Small hand-made doubles sets whose answers follow by hand: each set has as many results as
// the model has numbers, so the fit makes every share exact.
TEST(JointFit, SmallHandMadeSets) {
  const PlacedGame odd_win = Placed(kDoubles, {kBlue, kBlue, kBlue, kBlue}, {1, 3, 2, 4});
  const PlacedGame even_win = Placed(kDoubles, {kBlue, kBlue, kBlue, kBlue}, {2, 4, 1, 3});
  // Pink in seats 1 and 3 against yellow in 2 and 4, or the other way round.
  const PlacedGame pink_odd_wins = Placed(kDoubles, {kPink, kPink, kYellow, kYellow}, {1, 3, 2, 4});
  const PlacedGame pink_odd_loses =
      Placed(kDoubles, {kYellow, kYellow, kPink, kPink}, {2, 4, 1, 3});
  const PlacedGame pink_even_wins =
      Placed(kDoubles, {kPink, kPink, kYellow, kYellow}, {2, 4, 1, 3});
  const PlacedGame pink_even_loses =
      Placed(kDoubles, {kYellow, kYellow, kPink, kPink}, {1, 3, 2, 4});
  struct Case {
    const char* name;
    std::vector<std::pair<PlacedGame, int64_t>> games;
    double pink;       // relative to the mean of pink and yellow
    double seat_pair;  // seats 1 and 3 over 2 and 4
  };
  const Case cases[] = {
      // Seats 1 and 3 win three games in four: 400 log10 3.
      {"a seat effect alone", {{odd_win, 30}, {even_win, 10}}, 0, kEloOf75Percent},
      // Pink's pair wins three in four from either side: the pair leads by 400 log10 3, each
      // pink by half of it, and pink leads the mean of the two by a quarter.
      {"a strength alone",
       {{pink_odd_wins, 30}, {pink_odd_loses, 10}, {pink_even_wins, 30}, {pink_even_loses, 10}},
       kEloOf75Percent / 4,
       0},
      // Three in four from seats 1 and 3, one in two from seats 2 and 4: the seats give half of
      // 400 log10 3 and the pair the other half.
      {"both",
       {{pink_odd_wins, 30}, {pink_odd_loses, 10}, {pink_even_wins, 20}, {pink_even_loses, 20}},
       kEloOf75Percent / 8,
       kEloOf75Percent / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCounts games;
    for (const auto& [game, times] : c.games) games.Add(game, times);
    const TermVector elo = FitElo(games, Model::kJoint);
    EXPECT_NEAR(elo[kPink], c.pink, 0.2);
    EXPECT_NEAR(elo[kFirstSeatTerm] + elo[kFirstSeatTerm + 2] - elo[kFirstSeatTerm + 1] -
                    elo[kFirstSeatTerm + 3],
                c.seat_pair, 0.2);
    const Ratings ratings = FitRatings(games, 2000, 1);
    EXPECT_TRUE(ratings.joint);
    EXPECT_EQ(ratings.seat_pair.estimate, Estimate::kPoint);
    EXPECT_NEAR(ratings.seat_pair.elo, c.seat_pair, 0.2);
  }
}

// Two seats of each strength: each game gives four results of them, which made the old
// simultaneous per-strength steps overshoot and diverge.
TEST(JointFit, TwoSeatsOfEachStrengthConverges) {
  for (const int64_t times : {10, 1000, 10000000}) {
    SCOPED_TRACE(times);
    GameCounts games;
    for (int turn = 0; turn < 4; ++turn) {
      // Pink in seats turn and turn + 1, blue in the other two; blue's pair first 13 times in
      // 20, pink's 7, each pair's own order even.
      const int a = turn + 1, b = (turn + 1) % 4 + 1, c = (turn + 2) % 4 + 1,
                d = (turn + 3) % 4 + 1;
      games.Add(Placed(kSingles, {kBlue, kBlue, kPink, kPink}, {c, d, a, b}), 13 * times);
      games.Add(Placed(kSingles, {kBlue, kBlue, kPink, kPink}, {d, c, b, a}), 13 * times);
      games.Add(Placed(kSingles, {kPink, kPink, kBlue, kBlue}, {a, b, c, d}), 7 * times);
      games.Add(Placed(kSingles, {kPink, kPink, kBlue, kBlue}, {b, a, d, c}), 7 * times);
    }
    int iterations = 0;
    const TermVector elo = FitElo(games, Model::kJoint, &iterations);
    EXPECT_NEAR(elo[kBlue] - elo[kPink], 400 * std::log10(13.0 / 7), 0.5);
    EXPECT_LT(iterations, 30);
  }
}

TEST(Bootstrap, IntervalHoldsTheFitAndNarrowsWithMoreGames) {
  auto run = [](int64_t times) {
    GameCounts games;
    games.Add(Placed(kDoubles, {kYellow, kYellow, kPink, kPink}, {1, 3, 2, 4}), 3 * times);
    games.Add(Placed(kDoubles, {kYellow, kYellow, kPink, kPink}, {2, 4, 1, 3}), 3 * times);
    games.Add(Placed(kDoubles, {kPink, kPink, kYellow, kYellow}, {1, 3, 2, 4}), times);
    games.Add(Placed(kDoubles, {kPink, kPink, kYellow, kYellow}, {2, 4, 1, 3}), times);
    games.Add(PlacedGame{}, times);  // stopped at the ply cap: no result
    return FitRatings(games, 2000, 1);
  };
  const auto few = run(25);
  const auto many = run(2500);
  for (const auto& ratings : {few, many}) {
    const Rating& yellow = ratings.strengths[kYellow];
    EXPECT_EQ(yellow.estimate, Estimate::kPoint);
    EXPECT_EQ(ratings.strengths[kBlue].estimate, Estimate::kAbsent);
    EXPECT_LT(yellow.low, yellow.elo);
    EXPECT_GT(yellow.high, yellow.elo);
    EXPECT_NEAR(yellow.elo, kEloOf75Percent / 4, 0.5);
  }
  EXPECT_LT(many.strengths[kYellow].high - many.strengths[kYellow].low,
            (few.strengths[kYellow].high - few.strengths[kYellow].low) / 5);
  const auto again = run(25);
  EXPECT_EQ(again.strengths[kYellow].low, few.strengths[kYellow].low) << "the bootstrap is seeded";
}

TEST(Bootstrap, TheSameOnAnyNumberOfThreads) {
  testing::SyntheticGames draw({-100, 0, 50, 50}, 5, {-30, 0, 0, 30});
  const ArenaTally tally = testing::DrawnTally(draw, kSingles, true, 96);
  const Ratings one = FitRatings(tally.results, 2100, 9, 1);
  const Ratings three = FitRatings(tally.results, 2100, 9, 3);
  for (int s = 0; s < kStrengths; ++s) {
    EXPECT_EQ(one.strengths[s].low, three.strengths[s].low) << s;
    EXPECT_EQ(one.strengths[s].high, three.strengths[s].high) << s;
    EXPECT_EQ(one.seats[s].low, three.seats[s].low) << s;
  }
}

// 400 games, pink's two seats first and second in 300 and last in 100, in each seating of two
// pinks and two yellows alike: four results of pink over yellow a game, or four of yellow over
// pink. The games are the independent trials: the 95% interval of pink (half the difference)
// is the fit plus or minus 1.96 standard errors of the games' log-odds, 1.96 * 173.7 /
// sqrt(400 * 0.75 * 0.25) / 2 = 19.7 Elo. Resampling results, or as many games as there are
// results, gives half that; a 90% interval 16.5.
TEST(Bootstrap, ResamplesWholeGamesAtTheStatedLevel) {
  GameCounts games;
  std::array<int, kSeats> seats = {1, 2, 3, 4};
  do {
    // Each seating once in every order of the pinks between themselves and of the yellows.
    games.Add(Placed(kSingles, {kPink, kPink, kYellow, kYellow}, seats), 300);
    games.Add(Placed(kSingles, {kYellow, kYellow, kPink, kPink}, seats), 100);
  } while (std::next_permutation(seats.begin(), seats.end()));
  const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
  ASSERT_TRUE(ratings.joint);
  const Rating& pink = ratings.strengths[kPink];
  ASSERT_EQ(pink.estimate, Estimate::kPoint);
  EXPECT_NEAR(pink.elo, kEloOf75Percent / 2, 0.1);
  // 24 seatings of 400 games: the interval of 9,600 games is the one above over sqrt(24).
  EXPECT_NEAR((pink.high - pink.low) / 2, 19.7 / std::sqrt(24.0), 0.3);
  for (const Rating& seat : ratings.seats) EXPECT_NEAR(seat.elo, 0, 0.1);
}

// A thousand rotated singles games of the four strengths about as strong as they play, with
// seat effects: each interval end moves by less than one Elo from one bootstrap seed to another.
TEST(Bootstrap, IntervalEndsBarelyMoveBetweenSeeds) {
  testing::SyntheticGames draw({-210, -39, +149, +101}, 1, {-20, -10, 10, 20});
  const ArenaTally tally = testing::DrawnTally(draw, kSingles, true, 1000);
  std::array<double, 2 * kStrengths> lowest_low, highest_low, lowest_high, highest_high;
  lowest_low.fill(1e9), highest_low.fill(-1e9), lowest_high.fill(1e9), highest_high.fill(-1e9);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const Ratings ratings = FitRatings(tally.results, kBootstrapRounds, seed, 4);
    for (int i = 0; i < 2 * kStrengths; ++i) {
      const Rating& r = i < kStrengths ? ratings.strengths[i] : ratings.seats[i - kStrengths];
      lowest_low[i] = std::min(lowest_low[i], r.low);
      highest_low[i] = std::max(highest_low[i], r.low);
      lowest_high[i] = std::min(lowest_high[i], r.high);
      highest_high[i] = std::max(highest_high[i], r.high);
    }
  }
  for (int i = 0; i < 2 * kStrengths; ++i) {
    SCOPED_TRACE(i < kStrengths ? "strength " + std::to_string(i)
                                : "seat " + std::to_string(i - 3));
    EXPECT_LT(highest_low[i] - lowest_low[i], 1.0);
    EXPECT_LT(highest_high[i] - lowest_high[i], 1.0);
  }
}

// Games drawn from strengths +200, 0, -100, -100 and seats -40, -20, +20, +40 in every kind of
// run: what the ratings say of each strength and seat, and that the truth lies inside the
// intervals where they give one.
TEST(Identification, SyntheticGamesFromKnownStrengthsAndSeats) {
  constexpr std::array<double, kStrengths> kTruth = {+200, 0, -100, -100};
  constexpr std::array<double, kSeats> kSeatTruth = {-40, -20, +20, +40};
  struct Case {
    const char* name;
    GameMode mode;
    bool rotate;
    int64_t games;
    bool joint;       // strengths and seats told apart
    bool identified;  // each strength rated
  };
  for (const Case& c : {Case{"singles, rotated", kSingles, true, 2400, true, true},
                        Case{"singles, fixed seats", kSingles, false, 2400, false, true},
                        Case{"doubles, rotated", kDoubles, true, 2400, true, true},
                        Case{"doubles, fixed partners", kDoubles, false, 2400, false, false},
                        Case{"doubles, rotated but only 4 games: one set of partners", kDoubles,
                             true, 4, false, false}}) {
    SCOPED_TRACE(c.name);
    testing::SyntheticGames draw(kTruth, 7, kSeatTruth);
    const ArenaTally tally = testing::DrawnTally(draw, c.mode, c.rotate, c.games);
    const Ratings ratings = FitRatings(tally.results, 2000, kBootstrapSeed);
    EXPECT_EQ(ratings.joint, c.joint);
    EXPECT_EQ(ratings.strengths_unidentified, !c.identified);
    // A 95% interval misses now and then; stretched to 1.7 times its reach on each side (some
    // 3.3 standard errors) it holds the truth but for one time in a thousand.
    const auto holds = [](const Rating& r, double truth) {
      ASSERT_EQ(r.estimate, Estimate::kPoint);
      EXPECT_LT(r.elo - 1.7 * (r.elo - r.low), truth);
      EXPECT_GT(r.elo + 1.7 * (r.high - r.elo), truth);
      EXPECT_LT(r.high - r.low, 120);
    };
    for (int s = 0; s < kStrengths; ++s) {
      SCOPED_TRACE(s);
      const Rating& r = ratings.strengths[s];
      if (!c.identified) {
        EXPECT_EQ(r.estimate, Estimate::kUnidentified) << "a number the prior made up";
      } else if (c.joint) {
        holds(r, kTruth[s]);
      }
    }
    if (!c.joint) continue;
    if (c.mode == kSingles) {
      for (int seat = 0; seat < kSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat + 1));
        holds(ratings.seats[seat], kSeatTruth[seat]);
      }
    } else {
      holds(ratings.seat_pair, kSeatTruth[0] + kSeatTruth[2] - kSeatTruth[1] - kSeatTruth[3]);
    }
    for (const HeadToHead& pair : ratings.head_to_head) {
      SCOPED_TRACE(std::to_string(pair.first) + " over " + std::to_string(pair.second));
      holds(pair.lead, kTruth[pair.first] - kTruth[pair.second]);
    }
  }
}

// Games in which a lone strength always placed above (or below) the others, seated in turn:
// that strength gets the bound at which so clean a sweep has a 2.5% chance, scaled to its
// rating against the mean, and the strengths that lie on no finite scale get none.
TEST(OneSided, ASideThatNeverLostOrNeverWonIsBoundedByItsSweep) {
  struct Case {
    const char* name;
    std::array<int, kSeats> first_order, second_order;  // strengths by place, half the games each
    int64_t games;
    std::array<Estimate, kStrengths> estimates;
    std::array<double, kStrengths> bounds;  // for kAtLeast and kAtMost
  };
  const double four = SweepBound({{{1, 3, 1}, 4}});
  const double ten_million = SweepBound({{{1, 3, 1}, 10000000}});
  const double top_of_fifty = SweepBound({{{1, 3, 1}, 50}});
  const double bottom_of_fifty = SweepBound({{{3, 1, 1}, 50}});
  const Case cases[] = {
      {"blue above three pinks in each of 4 games",
       {kBlue, kPink, kPink, kPink},
       {kBlue, kPink, kPink, kPink},
       4,
       {Estimate::kAtMost, Estimate::kAbsent, Estimate::kAbsent, Estimate::kAtLeast},
       {-four / 2, 0, 0, four / 2}},
      {"the same in ten million games",
       {kBlue, kPink, kPink, kPink},
       {kBlue, kPink, kPink, kPink},
       10000000,
       {Estimate::kAtMost, Estimate::kAbsent, Estimate::kAbsent, Estimate::kAtLeast},
       {-ten_million / 2, 0, 0, ten_million / 2}},
      {"blue first in all 48 games, the others mixed below it",
       {kBlue, kYellowGreen, kYellow, kPink},
       {kBlue, kPink, kYellow, kYellowGreen},
       48,
       {Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kAtLeast},
       {0, 0, 0, SweepBound({{{1, 3, 1}, 48}}) * 3 / 4}},
      {"pink last in all 48 games",
       {kBlue, kYellowGreen, kYellow, kPink},
       {kYellow, kYellowGreen, kBlue, kPink},
       48,
       {Estimate::kAtMost, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded},
       {-SweepBound({{{3, 1, 1}, 48}}) * 3 / 4, 0, 0, 0}},
      {"yellow-green and blue always above pink and yellow",
       {kBlue, kYellowGreen, kYellow, kPink},
       {kYellowGreen, kBlue, kPink, kYellow},
       48,
       {Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded, Estimate::kUnbounded},
       {0, 0, 0, 0}},
  };
  EXPECT_GT(top_of_fifty, 0);
  EXPECT_GT(bottom_of_fifty, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCounts games;
    for (int64_t i = 0; i < kSeats; ++i) {
      // The seat of place p turns with the game, so that every strength sits everywhere: game
      // i like game i + 4.
      std::array<int, kSeats> seats{};
      for (int place = 0; place < kSeats; ++place) seats[place] = (place + i) % kSeats + 1;
      games.Add(Placed(kSingles, i % 2 ? c.second_order : c.first_order, seats),
                (c.games - i + kSeats - 1) / kSeats);
    }
    const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
    EXPECT_FALSE(ratings.strength_groups.empty());
    for (int s = 0; s < kStrengths; ++s) {
      SCOPED_TRACE(s);
      const Rating& r = ratings.strengths[s];
      EXPECT_EQ(r.estimate, c.estimates[s]);
      if (c.estimates[s] == Estimate::kAtLeast) {
        EXPECT_NEAR(r.low, c.bounds[s], 1e-6);
      }
      if (c.estimates[s] == Estimate::kAtMost) {
        EXPECT_NEAR(r.high, c.bounds[s], 1e-6);
      }
    }
  }
}

// In doubles, a team matchup one team always won: the matchup is bounded by its sweep, the
// strengths it leaves on no finite scale get nothing, and the head-to-head of the two winners
// over the two losers is bounded by the games they met in.
TEST(OneSided, ADoublesMatchupOneTeamAlwaysWon) {
  GameCounts games;
  const auto add = [&](std::array<int, kSeats> strengths, int64_t times) {
    games.Add(Placed(kDoubles, strengths, {1, 3, 2, 4}), (times + 1) / 2);
    games.Add(Placed(kDoubles, strengths, {2, 4, 1, 3}), times / 2);
  };
  add({kYellowGreen, kBlue, kPink, kYellow}, 30);
  add({kPink, kYellowGreen, kYellow, kBlue}, 20);
  add({kYellow, kBlue, kPink, kYellowGreen}, 10);
  add({kPink, kBlue, kYellow, kYellowGreen}, 15);
  add({kYellow, kYellowGreen, kPink, kBlue}, 15);
  const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
  ASSERT_TRUE(ratings.joint);
  for (const Rating& r : ratings.strengths) EXPECT_EQ(r.estimate, Estimate::kUnbounded);
  ASSERT_EQ(ratings.matchups.size(), 3u);
  const TeamMatchup& swept = ratings.matchups[0];  // pink + yellow vs yellow-green + blue
  EXPECT_EQ(swept.second_wins, 30);
  EXPECT_EQ(swept.lead.estimate, Estimate::kAtMost);
  EXPECT_NEAR(swept.lead.high, -SweepBound({{{1, 1, 1}, 30}}), 1e-6);
  EXPECT_EQ(ratings.seat_pair.estimate, Estimate::kPoint) << "the seats stay finite";
}

// A doubles run small enough that most bootstrap rounds miss one of pink's few wins, which
// leaves pink on no finite scale there: the end those rounds would set is left open rather than
// set by the prior, and the other end stays. Pink's team plays each matchup 20 times from seats
// 1 and 3 and 20 times from 2 and 4.
TEST(OpenEnds, AnEndOnlyThePriorWouldSetIsLeftOpen) {
  struct Case {
    const char* name;
    std::array<std::array<int64_t, 2>, 3> wins;  // pink's, by partner and pair of seats
    Estimate pink;
  };
  for (const Case& c : {Case{"three wins in 120, one with each partner",
                             {{{1, 0}, {0, 1}, {1, 0}}},
                             Estimate::kAtMost},
                        Case{"30 wins in 120", {{{5, 5}, {5, 5}, {5, 5}}}, Estimate::kPoint}}) {
    SCOPED_TRACE(c.name);
    GameCounts games;
    for (const int partner : {kYellow, kYellowGreen, kBlue}) {
      std::array<int, 2> others{};
      int n = 0;
      for (const int s : {kYellow, kYellowGreen, kBlue})
        if (s != partner) others[n++] = s;
      for (const int odd : {0, 1}) {
        const std::array<int, kSeats> pink_team = {1 + odd, 3 + odd, 2 - odd, 4 - odd};
        const std::array<int, kSeats> other_team = {2 - odd, 4 - odd, 1 + odd, 3 + odd};
        const int64_t wins = c.wins[partner - 1][odd];
        games.Add(Placed(kDoubles, {kPink, partner, others[0], others[1]}, pink_team), wins);
        games.Add(Placed(kDoubles, {others[0], others[1], kPink, partner}, other_team), 20 - wins);
      }
    }
    const Ratings ratings = FitRatings(games, kBootstrapRounds, kBootstrapSeed);
    ASSERT_TRUE(ratings.joint);
    const Rating& pink = ratings.strengths[kPink];
    EXPECT_EQ(pink.estimate, c.pink);
    EXPECT_FALSE(pink.by_sweep);
    EXPECT_LT(pink.high, 0);
  }
}

TEST(SortedQuantile, InfiniteValuesAmongTheNearestRanks) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> values{-inf, -inf, 1, 2, 3, 4, 5, 6, 7, inf};
  EXPECT_EQ(SortedQuantile(values, 0.1), -inf);
  EXPECT_EQ(SortedQuantile(values, 0.15), -inf) << "between -inf and 1";
  EXPECT_EQ(SortedQuantile(values, 2.0 / 9), 1);
  EXPECT_EQ(SortedQuantile(values, 0.95), inf);
  EXPECT_DOUBLE_EQ(SortedQuantile(values, 0.5), 3.5);
}

}  // namespace
}  // namespace korvani
