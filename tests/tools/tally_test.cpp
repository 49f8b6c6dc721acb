// The arena's counts from hand-made games: doubles team results from the standing, average
// places over finished games only, the seats' own counts, and whether the seating was balanced.

#include "tools/arena/tally.h"

#include <gtest/gtest.h>

#include "tools/arena/summary.h"
#include "tools/arena/tournament.h"

namespace korvani {
namespace {

constexpr SeatTypes kTypes = kEveryStrengthOnce;  // pink, yellow, yellow-green, blue in seats 1..4
constexpr int kPink = 0, kYellow = 1, kYellowGreen = 2, kBlue = 3;

GameOutcome Finished(Seat first, Seat second, Seat third, Seat fourth) {
  GameOutcome outcome;
  outcome.finished = true;
  outcome.standing = {kNoSeat, first, second, third, fourth};
  outcome.plies = 50;
  return outcome;
}

// A direction over the terms: strengths pink 0 .. blue 3, then seats 1..4.
Direction Terms(std::initializer_list<int> winners, std::initializer_list<int> winning_seats,
                std::initializer_list<int> losers, std::initializer_list<int> losing_seats) {
  Direction d{};
  for (const int s : winners) ++d[s];
  for (const int s : winning_seats) ++d[kFirstSeatTerm + s - 1];
  for (const int s : losers) --d[s];
  for (const int s : losing_seats) --d[kFirstSeatTerm + s - 1];
  return d;
}

// Doubles: the standing lists the winning team first, the partners facing each other (seats 1
// and 3, or 2 and 4); both partners win, neither loser does.
TEST(DoublesTally, TeamResultsFromTheStanding) {
  struct Case {
    const char* name;
    GameOutcome outcome;
    Direction result;
    std::array<int8_t, 2> winners;        // strengths
    std::array<int8_t, 2> winning_seats;  // seat - 1
  };
  for (const Case& c : {Case{"seats 1 and 3 win",
                             Finished(kBottomSeat, kTopSeat, kLeftSeat, kRightSeat),
                             Terms({kPink, kYellowGreen}, {1, 3}, {kYellow, kBlue}, {2, 4}),
                             {kPink, kYellowGreen},
                             {0, 2}},
                        Case{"seats 2 and 4 win",
                             Finished(kLeftSeat, kRightSeat, kBottomSeat, kTopSeat),
                             Terms({kYellow, kBlue}, {2, 4}, {kPink, kYellowGreen}, {1, 3}),
                             {kYellow, kBlue},
                             {1, 3}}}) {
    SCOPED_TRACE(c.name);
    const PlacedGame game = PlacedGameOf(kDoubles, kTypes, c.outcome);
    EXPECT_EQ(PairwiseResults(game, Model::kJoint), std::vector<Direction>{c.result});

    ArenaTally tally;
    tally.Add(kDoubles, kTypes, c.outcome);
    for (int s = 0; s < kStrengths; ++s) {
      const bool won = s == c.winners[0] || s == c.winners[1];
      EXPECT_EQ(tally.strengths[s].firsts, won ? 1 : 0) << "strength " << s;
    }
    for (const Seat seat : kAllSeats) {
      const bool won = seat - 1 == c.winning_seats[0] || seat - 1 == c.winning_seats[1];
      EXPECT_EQ(tally.seats[seat].firsts, won ? 1 : 0) << "seat " << seat;
    }
  }
  // Both teams of the same strengths: nothing to say of the strengths, only of the seats.
  const SeatTypes mirrored = {PlayerType{}, kPinkPlayer, kYellowPlayer, kYellowPlayer, kPinkPlayer};
  const PlacedGame game =
      PlacedGameOf(kDoubles, mirrored, Finished(kBottomSeat, kTopSeat, kLeftSeat, kRightSeat));
  EXPECT_TRUE(PairwiseResults(game, Model::kStrengthsAlone).empty());
  EXPECT_EQ(PairwiseResults(game, Model::kJoint),
            std::vector<Direction>{Terms({}, {1, 3}, {}, {2, 4})});
}

// Singles: one result for every place above another; two seats of one strength give a result
// of their seats alone.
TEST(SinglesTally, AResultForEveryPlaceAboveAnother) {
  const SeatTypes two_pinks = {PlayerType{}, kPinkPlayer, kBluePlayer, kPinkPlayer, kYellowPlayer};
  // Blue (seat 2), pink (seat 1), yellow (seat 4), pink (seat 3).
  const PlacedGame game =
      PlacedGameOf(kSingles, two_pinks, Finished(kLeftSeat, kBottomSeat, kRightSeat, kTopSeat));
  const std::vector<Direction> joint = {
      Terms({kBlue}, {2}, {kPink}, {1}), Terms({kBlue}, {2}, {kYellow}, {4}),
      Terms({kBlue}, {2}, {kPink}, {3}), Terms({kPink}, {1}, {kYellow}, {4}),
      Terms({}, {1}, {}, {3}),           Terms({kYellow}, {4}, {kPink}, {3})};
  EXPECT_EQ(PairwiseResults(game, Model::kJoint), joint);
  const std::vector<Direction> strengths = {
      Terms({kBlue}, {}, {kPink}, {}), Terms({kBlue}, {}, {kYellow}, {}),
      Terms({kBlue}, {}, {kPink}, {}), Terms({kPink}, {}, {kYellow}, {}),
      Terms({kYellow}, {}, {kPink}, {})};
  EXPECT_EQ(PairwiseResults(game, Model::kStrengthsAlone), strengths);
  EXPECT_EQ(PairwiseResults(game, Model::kSeatsAlone).size(), 6u);
  EXPECT_TRUE(PairwiseResults(PlacedGameOf(kSingles, kTypes, GameOutcome{}), Model::kJoint).empty())
      << "a stopped game has no places";
}

// A stopped game counts its seats and plies but no places: the average place is over the
// finished games' seats alone.
TEST(SinglesTally, AveragePlaceOverFinishedGamesOnly) {
  ArenaTally tally;
  tally.Add(kSingles, kTypes, Finished(kBottomSeat, kLeftSeat, kTopSeat, kRightSeat));
  tally.Add(kSingles, kTypes, Finished(kLeftSeat, kBottomSeat, kTopSeat, kRightSeat));
  GameOutcome stopped;
  stopped.plies = 600;
  tally.Add(kSingles, kTypes, stopped);
  const StrengthTally& pink = tally.strengths[kPink];
  EXPECT_EQ(pink.seats, 3);
  EXPECT_EQ(pink.placed, 2);
  EXPECT_EQ(pink.place_sum, 3);
  EXPECT_EQ(tally.seats[kBottomSeat].placed, 2);
  EXPECT_EQ(tally.seats[kBottomSeat].place_squares, 5);
  EXPECT_EQ(tally.finished, 2);
  EXPECT_EQ(tally.plies, 700);
  const std::string table = ResultsTable(tally, ThinkColumns::kNotRecorded);
  EXPECT_NE(table.find("pink (2)                    3     1.50 "), std::string::npos) << table;
  EXPECT_NE(table.find("blue (5)                    3     4.00 "), std::string::npos) << table;
}

TEST(SeatsBalanced, OnlyWhenEveryStrengthSatInEverySeatAboutEquallyOften) {
  struct Case {
    const char* name;
    bool rotate;
    SeatTypes types;
    int64_t games;
    bool balanced;
  };
  const SeatTypes five_fives = {PlayerType{}, kBluePlayer, kBluePlayer, kBluePlayer, kBluePlayer};
  const SeatTypes two_pinks = {PlayerType{}, kPinkPlayer, kPinkPlayer, kYellowPlayer, kBluePlayer};
  for (const Case& c :
       {Case{"rotated, 8 games", true, kTypes, 8, true},
        Case{"rotated, 5 games", true, kTypes, 5, true},
        Case{"rotated, 2 games: two seats never held some strength", true, kTypes, 2, false},
        Case{"fixed seats", false, kTypes, 8, false},
        Case{"one strength everywhere", false, five_fives, 8, true},
        Case{"rotated, two seats of pink, 7 games", true, two_pinks, 7, true},
        Case{"fixed, two seats of pink", false, two_pinks, 8, false}}) {
    SCOPED_TRACE(c.name);
    ArenaOptions options;
    options.rotate = c.rotate;
    options.types = c.types;
    ArenaTally tally;
    for (int64_t i = 0; i < c.games; ++i) {
      tally.Add(kSingles, PlanGame(options, i).types,
                Finished(kBottomSeat, kLeftSeat, kTopSeat, kRightSeat));
    }
    EXPECT_EQ(SeatsBalanced(tally), c.balanced);
  }
}

}  // namespace
}  // namespace korvani
