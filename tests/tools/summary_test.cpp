// The tables as printed, from hand-made tallies and games drawn from known strengths: interval
// ends in order round the fit, the one-sided bounds and the notes that explain them, the doubles
// team matchups, the seat table, and intervals that count games, not seats.

#include "tools/arena/summary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/synthetic_games.h"

namespace korvani {
namespace {

template <typename... Values>
std::string Printed(const char* format, Values... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

GameOutcome Finished(Seat first, Seat second, Seat third, Seat fourth) {
  GameOutcome outcome;
  outcome.finished = true;
  outcome.standing = {kNoSeat, first, second, third, fourth};
  outcome.plies = 40;
  return outcome;
}

// The line of the table that starts with `name`.
std::string Row(const std::string& table, const std::string& name) {
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(name, 0) == 0) return line;
  ADD_FAILURE() << "no row " << name << " in\n" << table;
  return "";
}

struct PrintedElo {
  bool point = false;
  int elo = 0, low = 0, high = 0;
};

// The "E [L, H]" Elo cell of a row, the last of its kind in it.
PrintedElo EloOf(const std::string& row) {
  PrintedElo printed;
  const size_t open = row.rfind('[');
  if (open == std::string::npos || open < 6) return printed;
  printed.point = std::sscanf(row.c_str() + row.rfind(' ', open - 2) + 1, "%d [%d, %d]",
                              &printed.elo, &printed.low, &printed.high) == 3;
  return printed;
}

ArenaTally SyntheticTally(GameMode mode, bool rotate, int64_t games,
                          std::array<double, kStrengths> truth) {
  testing::SyntheticGames draw(truth, 3);
  return testing::DrawnTally(draw, mode, rotate, games);
}

// Every printed interval is a real interval about its fit, low end first: the bootstrap ran,
// and its ends were not swapped on the way to the page.
TEST(SummaryTable, IntervalEndsInOrderAroundTheFit) {
  struct Case {
    const char* name;
    GameMode mode;
    std::vector<std::string> rows;
  };
  for (const Case& c :
       {Case{"singles",
             kSingles,
             {"pink (2)", "yellow (3)", "yellow-green (4)", "blue (5)", "1 (bottom)", "2 (left)",
              "3 (top)", "4 (right)", "yellow-green vs yellow ", "blue vs pink"}},
        Case{
            "doubles",
            kDoubles,
            {"pink (2)", "yellow (3)", "yellow-green (4)", "blue (5)", "seats 1+3 vs 2+4",
             "pink + yellow vs yellow-green + blue", "pink + yellow-green vs yellow + blue",
             "pink + blue vs yellow + yellow-green", "yellow-green vs pink", "blue vs yellow "}}}) {
    SCOPED_TRACE(c.name);
    const std::string table = ResultsTable(SyntheticTally(c.mode, true, 480, {-150, -50, 120, 80}),
                                           ThinkColumns::kNotRecorded);
    for (const std::string& name : c.rows) {
      SCOPED_TRACE(name);
      const PrintedElo printed = EloOf(Row(table, name));
      ASSERT_TRUE(printed.point) << Row(table, name);
      EXPECT_LT(printed.low, printed.elo);
      EXPECT_GT(printed.high, printed.elo);
    }
    // The percentages' intervals, too.
    float share = 0, low = 0, high = 0;
    const std::string blue = Row(table, "blue (5)");
    const size_t percent = blue.find('%');
    ASSERT_NE(percent, std::string::npos) << blue;
    ASSERT_EQ(std::sscanf(blue.c_str() + percent - 5, "%f%% [%f, %f]", &share, &low, &high), 3)
        << blue;
    EXPECT_LT(low, share);
    EXPECT_GT(high, share);
  }
}

// Seats 1 and 3 yellow (3), 2 and 4 pink (2), finishing in seat order every time: yellow never
// lost, so its Elo has no upper end; the table gives the bound of its sweep and says why.
// Yellow's two seats hold exactly one first place a game: the interval of that share counts the
// 100 games, as tight as Wilson's interval of 100 first places in 100.
TEST(SummaryTable, AStrengthThatNeverLostShowsABoundAndANote) {
  ArenaTally tally;
  const SeatTypes types = {PlayerType{}, kYellowPlayer, kPinkPlayer, kYellowPlayer, kPinkPlayer};
  std::array<ThinkTimes, kStrengths> think_ms;
  think_ms[StrengthIndex(kYellowPlayer)].Add(2.0);
  think_ms[StrengthIndex(kPinkPlayer)].Add(1.0);
  for (int game = 0; game < 100; ++game) {
    tally.Add(kSingles, types, Finished(kBottomSeat, kTopSeat, kLeftSeat, kRightSeat));
    tally.AddThinkTimes(think_ms);
  }
  // Yellow's pair above pink's in a game has chance r^2 / ((r + 1) (r + 2)) when each yellow is
  // r times as strong as each pink; 100 such games have a 2.5% chance at r = 80.5, a lead of
  // 400 log10 80.5 = 762, half of it over the mean of the two.
  const std::string table = Summarize(tally, 2.0);
  EXPECT_NE(Row(table, "pink (2)").find("         200     3.50   0.0% [ 0.0,  1.8]    < -381  "),
            std::string::npos)
      << table;
  EXPECT_NE(Row(table, "yellow (3)").find("         200     1.50  50.0% [48.2, 50.0]    > +381"),
            std::string::npos)
      << table;
  EXPECT_NE(Row(table, "yellow vs pink").find("100 > +762                 100.0%"),
            std::string::npos)
      << table;
  EXPECT_NE(Row(table, "yellow (3)").find("   2.000    2.000    2.000"), std::string::npos)
      << table;
  // The bottom seat first every time: 1 / (1 + 3 r)^100 = 2.5% at r = 0.0125, 761 Elo over the
  // other seats, three quarters of it over their mean.
  EXPECT_NE(Row(table, "1 (bottom)").find("100.0% [96.3, 100.0]   > +571"), std::string::npos)
      << table;
  for (const char* note :
       {"note: no finite Elo: the strengths fall into groups that always placed above the groups "
        "below (yellow | pink)\n",
        "note: a side that always won (or always lost) gets '>' ('<'), the one finite end of a 95% "
        "interval: the lead at which so clean a sweep has a 2.5% chance\n",
        "games 100: 100 finished, 0 stopped at the ply cap; 40.0 plies a game\n",
        "\n50.0 games per second (2.00 s)\n"}) {
    EXPECT_NE(table.find(note), std::string::npos) << note << table;
  }
}

// Fixed partners in doubles: no Elo for any strength, the team matchup with the difference the
// games identify (the truth, +200, inside its interval), and a note for each of the two reasons.
TEST(SummaryTable, FixedPartnersRateOnlyTheTeams) {
  const std::string table = ResultsTable(
      SyntheticTally(kDoubles, false, 1000, {+200, 0, -100, -100}), ThinkColumns::kNotRecorded);
  for (const char* name : {"pink (2)", "yellow (3)", "yellow-green (4)", "blue (5)"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(EloOf(Row(table, name)).point) << Row(table, name);
  }
  EXPECT_EQ(table.find("avg.place"), std::string::npos) << "doubles show team wins, not places";
  const PrintedElo teams = EloOf(Row(table, "pink + yellow-green vs yellow + blue"));
  ASSERT_TRUE(teams.point);
  EXPECT_LT(teams.low, 200);
  EXPECT_GT(teams.high, 200);
  EXPECT_EQ(EloOf(Row(table, "seats 1+3 vs 2+4")).elo, teams.elo) << "the same games";
  EXPECT_NE(table.find("note: the partners never changed"), std::string::npos) << table;
  EXPECT_NE(table.find("note: the games do not tell the strengths from the seats"),
            std::string::npos)
      << table;
}

// A team matchup one team always won: its Elo is bounded by the sweep.
TEST(SummaryTable, AMatchupOneTeamAlwaysWonShowsABound) {
  ArenaTally tally;
  for (int game = 0; game < 20; ++game)
    tally.Add(kDoubles, kEveryStrengthOnce, Finished(kLeftSeat, kRightSeat, kBottomSeat, kTopSeat));
  const std::string table = ResultsTable(tally, ThinkColumns::kNotRecorded);
  // 0 of 20 for the first team: the other's 20 wins have a 2.5% chance where each has
  // 0.025^(1/20) = 0.832, a lead of 400 log10(0.832 / 0.168) = 277.
  for (const char* row : {"pink + yellow-green vs yellow + blue", "seats 1+3 vs 2+4"}) {
    EXPECT_NE(Row(table, row).find("  0.0% [ 0.0, 16.1]    < -277"), std::string::npos) << table;
  }
  EXPECT_NE(table.find("note: the partners never changed"), std::string::npos) << table;
}

// Pink in seats 1 and 3, yellow in 2 and 4: pink's two seats win or lose together, so its share
// of team wins has the interval of its 30 wins in 40 games, not of 60 seats in 80.
TEST(SummaryTable, FirstPlacesOfAStrengthInTwoSeatsCountGamesNotSeats) {
  ArenaTally tally;
  const SeatTypes types = {PlayerType{}, kPinkPlayer, kYellowPlayer, kPinkPlayer, kYellowPlayer};
  for (int game = 0; game < 40; ++game) {
    tally.Add(kDoubles, types,
              game < 30 ? Finished(kBottomSeat, kTopSeat, kLeftSeat, kRightSeat)
                        : Finished(kLeftSeat, kRightSeat, kBottomSeat, kTopSeat));
  }
  const Interval games = Wilson(30, 40);
  const std::string want = Printed("75.0%% [%4.1f, %4.1f]", 100 * games.low, 100 * games.high);
  EXPECT_NE(Row(ResultsTable(tally, ThinkColumns::kNotRecorded), "pink (2)").find(want),
            std::string::npos)
      << want;
}

// A strength's share of first places, with its interval on the games: the share of what each
// game's seating leaves open that it won, over the games; none where the seating fixes it.
TEST(SummaryTable, FirstPlacesCountTheGamesAndNoneAreFixedByTheSeating) {
  struct Case {
    const char* name;
    GameMode mode;
    SeatTypes types;
    std::array<Seat, kSeats> standing;  // of all 40 games, or of the first 30 and then reversed
    std::string want;                   // the pink row's share cell
  };
  const Interval of_40 = Wilson(30, 40);
  const std::string two_seats = Printed("37.5%% [%4.1f, %4.1f]", 50 * of_40.low, 50 * of_40.high);
  const Case cases[] = {
      {"singles, pink in two seats: one first place a game at most",
       kSingles,
       {PlayerType{}, kPinkPlayer, kPinkPlayer, kBluePlayer, kBluePlayer},
       {kBottomSeat, kTopSeat, kLeftSeat, kRightSeat},
       two_seats},
      {"singles, pink in every seat",
       kSingles,
       {PlayerType{}, kPinkPlayer, kPinkPlayer, kPinkPlayer, kPinkPlayer},
       {kBottomSeat, kTopSeat, kLeftSeat, kRightSeat},
       "25.0% "},
      {"doubles, pink on either team",
       kDoubles,
       {PlayerType{}, kPinkPlayer, kPinkPlayer, kBluePlayer, kBluePlayer},
       {kBottomSeat, kTopSeat, kLeftSeat, kRightSeat},
       "50.0% "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaTally tally;
    const auto [a, b, d, e] = c.standing;
    for (int game = 0; game < 40; ++game)
      tally.Add(c.mode, c.types, game < 30 ? Finished(a, b, d, e) : Finished(e, d, b, a));
    const std::string table = ResultsTable(tally, ThinkColumns::kNotRecorded);
    const std::string pink = Row(table, "pink (2)");
    EXPECT_NE(pink.find(c.want), std::string::npos) << c.want << "\n" << table;
    const bool fixed = c.want.back() == ' ';
    EXPECT_EQ(pink.find('[') == std::string::npos, fixed) << table;
    EXPECT_EQ(table.find("note: pink's share of") != std::string::npos, fixed) << table;
  }
}

// Every two strengths, the stronger first: its lead's interval holds the truth, and how likely it
// is the stronger follows the interval (above 97.5% when the interval lies above 0).
TEST(SummaryTable, HeadToHeadOfEveryTwoStrengths) {
  const std::array<double, kStrengths> truth = {-150, -50, +100, +100};
  const std::string table =
      ResultsTable(SyntheticTally(kSingles, true, 960, truth), ThinkColumns::kNotRecorded);
  const char* const names[] = {"pink", "yellow", "yellow-green", "blue"};
  int rows = 0;
  std::istringstream lines(table.substr(table.find("head to head")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && line.find(" vs ") != std::string::npos) {
    SCOPED_TRACE(line);
    ++rows;
    int first = -1, second = -1;
    for (int s = 0; s < kStrengths; ++s) {
      if (line.rfind(std::string(names[s]) + " vs ", 0) == 0) first = s;
      if (line.find(std::string(" vs ") + names[s] + " ") != std::string::npos) second = s;
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const PrintedElo lead = EloOf(line);
    ASSERT_TRUE(lead.point);
    EXPECT_GE(lead.elo, 0) << "the stronger first";
    const double difference = truth[first] - truth[second];
    EXPECT_LT(lead.elo - 1.7 * (lead.elo - lead.low), difference);
    EXPECT_GT(lead.elo + 1.7 * (lead.high - lead.elo), difference);
    float los = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + line.rfind(' ') + 1, "%f%%", &los), 1);
    if (lead.low > 0) {
      EXPECT_GT(los, 97.5);
    } else if (lead.low < 0) {
      EXPECT_LT(los, 97.5);
    }
    EXPECT_GE(los, 50);
  }
  EXPECT_EQ(rows, 6);
}

// The seat table from known standings: seat 1 placed 1, 2, 2, 3, 4, 4 in six games.
TEST(SeatTable, AveragePlaceWithItsIntervalAndFirstPlaces) {
  ArenaTally tally;
  const Seat order[6][4] = {{kBottomSeat, kLeftSeat, kTopSeat, kRightSeat},
                            {kLeftSeat, kBottomSeat, kTopSeat, kRightSeat},
                            {kTopSeat, kBottomSeat, kLeftSeat, kRightSeat},
                            {kLeftSeat, kTopSeat, kBottomSeat, kRightSeat},
                            {kLeftSeat, kTopSeat, kRightSeat, kBottomSeat},
                            {kRightSeat, kTopSeat, kLeftSeat, kBottomSeat}};
  for (const auto& places : order)
    tally.Add(kSingles, kEveryStrengthOnce, Finished(places[0], places[1], places[2], places[3]));
  const Interval place = MeanInterval(16, 50, 6);
  const Interval firsts = Wilson(1, 6);
  const std::string want = Printed("2.67 [%.2f, %.2f]  %5.1f%% [%4.1f, %4.1f]", place.low,
                                   place.high, 100.0 / 6, 100 * firsts.low, 100 * firsts.high);
  const std::string table = ResultsTable(tally, ThinkColumns::kNotRecorded);
  EXPECT_NE(Row(table, "1 (bottom)").find("         6 " + want), std::string::npos) << want << "\n"
                                                                                    << table;
  EXPECT_NE(table.find("note: the games do not tell the strengths from the seats"),
            std::string::npos)
      << table;
}

// Two games, the bottom seat 1st and 4th: the t interval of so few places reaches past 1st and
// 4th, and the table shows it cut to them.
TEST(SeatTable, AnAveragePlaceIntervalStaysWithinTheFourPlaces) {
  ArenaTally tally;
  tally.Add(kSingles, kEveryStrengthOnce, Finished(kBottomSeat, kLeftSeat, kTopSeat, kRightSeat));
  tally.Add(kSingles, kEveryStrengthOnce, Finished(kLeftSeat, kTopSeat, kRightSeat, kBottomSeat));
  ASSERT_LT(MeanInterval(5, 17, 2).low, 1.0);
  const std::string table = ResultsTable(tally, ThinkColumns::kNotRecorded);
  EXPECT_NE(Row(table, "1 (bottom)").find("2.50 [1.00, 4.00]"), std::string::npos) << table;
}

}  // namespace
}  // namespace korvani
