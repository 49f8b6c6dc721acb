/*
 * Turns the counts of an ArenaTally into the text of a run's report. ResultsTable fits ratings
 * once to the strength pairings and once to the seat pairings, then joins the strength table, the
 * team matchups (doubles) or the seat table (singles), a line on how the games ended, and the
 * notes. Each row is put together from cells made by small helpers, which give "-" where there is
 * nothing to report, so the columns still line up. The intervals come from Wilson for shares and
 * MeanInterval for mean places. The tally is only read, never changed.
 */
#include "tools/arena/summary.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/arena/rating.h"
#include "tools/cli/command_line.h"

namespace korvani {

namespace {

constexpr const char* kStrengthRows[kStrengths] = {"pink (2)", "yellow (3)", "yellow-green (4)",
                                                   "blue (5)"};
constexpr const char* kStrengthNames[kStrengths] = {"pink", "yellow", "yellow-green", "blue"};
// Indexed by Seat, which counts from 1, so entry 0 is a blank filler. kSeatNames below counts from
// 0, as the seat ratings do; mixing the two up shifts every label by one seat.
constexpr const char* kSeatRows[kSeats + 1] = {"", "1 (bottom)", "2 (left)", "3 (top)",
                                               "4 (right)"};
constexpr const char* kSeatNames[kSeats] = {"seat 1", "seat 2", "seat 3", "seat 4"};

// Takes counts but an interval of shares, and scales both to percent. The test on n also keeps the
// division from running on zero trials.
std::string Percent(double wins, double n, const Interval& interval) {
  if (n <= 0) return "-";
  return Format("%5.1f%% [%4.1f, %4.1f]", 100 * wins / n, 100 * interval.low, 100 * interval.high);
}

// Elo rounded to a whole number, with no "-0".
double Whole(double elo) { return std::round(elo) + 0.0; }

// A one-sided estimate prints only the end that bounds it: the low end after ">" and the high end
// after "<". The point value is left out there.
std::string EloCell(const Rating& r) {
  switch (r.estimate) {
    case Estimate::kPoint:
      return Format("%+5.0f [%+.0f, %+.0f]", Whole(r.elo), Whole(r.low), Whole(r.high));
    case Estimate::kAtLeast:
      return Format("> %+.0f", Whole(r.low));
    case Estimate::kAtMost:
      return Format("< %+.0f", Whole(r.high));
    default:
      return "-";
  }
}

// The dashes use the same widths as the figures, so rows read from records without times stay
// under the same header. Quantile(1.0) is the exact maximum, the other two come from the
// histogram.
std::string ThinkCells(const ThinkTimes& times, ThinkColumns columns) {
  if (columns == ThinkColumns::kNotRecorded) return Format(" %8s %8s %8s", "-", "-", "-");
  return Format(" %8.3f %8.3f %8.3f", times.Quantile(0.5), times.Quantile(0.99),
                times.Quantile(1.0));
}

// A strength's share of first places (in doubles, of seats on the winning team). When it holds
// several seats of a game their results go together, so the interval counts the games, not the
// seats, as the independent trials: Wilson's interval at the effective number of trials that
// the spread of its first places from game to game gives (Kish's design effect), which is the
// number of seats when it holds one a game.
Interval FirstPlaces(const StrengthTally& t) {
  // Worked case: a strength holds both seats of one team in 10 doubles games and wins 5. Then
  // firsts is 10 of 20 seats and first_squares is 5 * 4 = 20, so share is 0.5, mean_square 20 / 4
  // / 10 = 0.5 and variance 0.25 / 10 = 0.025. The effective number is 0.25 / 0.025 = 10: the
  // games, not the 20 seats.
  const double games = static_cast<double>(t.games_placed);
  const double seats = static_cast<double>(t.placed);
  if (games == 0) return {};
  const double share = static_cast<double>(t.firsts) / seats;
  const double per_game = seats / games;
  const double mean_square = static_cast<double>(t.first_squares) / (per_game * per_game) / games;
  const double variance = (mean_square - share * share) / games;
  // No spread from game to game: certain when the share is all or nothing, else it is the same
  // share in every game (say, one of its two seats always first).
  double effective = share == 0 || share == 1 ? games : seats;
  if (variance > 0) effective = share * (1 - share) / variance;
  // Keeps the estimate between one trial a game and one trial a seat. The bounds are in order
  // because a game counted in games_placed has added at least one seat to placed.
  effective = std::clamp(effective, games, seats);
  return Wilson(share * effective, effective);
}

std::string StrengthTable(const ArenaTally& tally, const Ratings& ratings, ThinkColumns columns) {
  const bool doubles = tally.mode == kDoubles;
  std::string out =
      doubles ? Format("%-18s %6s %-22s %-22s %8s %8s %8s\n", "strength", "seats",
                       "team wins (95%)", "Elo (95%)", "median", "p99", "max ms")
              : Format("%-18s %6s %8s %-22s %-22s %8s %8s %8s\n", "strength", "seats", "avg.place",
                       "1st places (95%)", "Elo (95%)", "median", "p99", "max ms");
  for (int s = 0; s < kStrengths; ++s) {
    const StrengthTally& t = tally.strengths[s];
    // A strength that held no seat gets no row. One whose games were all stopped still does, with
    // its seats counted and dashes for its places.
    if (t.seats == 0) continue;
    const auto placed = static_cast<double>(t.placed);
    const std::string firsts = Percent(static_cast<double>(t.firsts), placed, FirstPlaces(t));
    out += Format("%-18s %6lld ", kStrengthRows[s], static_cast<long long>(t.seats));
    if (!doubles) {
      const std::string place =
          t.placed ? Format("%.2f", static_cast<double>(t.place_sum) / placed) : "-";
      out += Format("%8s ", place.c_str());
    }
    out += Format("%-22s %-22s", firsts.c_str(), EloCell(ratings.of[s]).c_str());
    out += ThinkCells(t.think_ms, columns) + "\n";
  }
  return out;
}

// One team matchup of doubles: the first team's wins over the other's, with the Elo difference
// between the teams that the share gives (one-sided when one team won every game).
struct Matchup {
  std::array<int8_t, 2> first{};
  std::array<int8_t, 2> second{};
  int64_t first_wins = 0;
  int64_t second_wins = 0;
};

// Folds both directions of a matchup into one row by putting the smaller team first. If {2, 3}
// beat {0, 1}, the row has first {0, 1} and the count goes to second_wins; a win the other way
// round goes to first_wins of the same row. This relies on each team being sorted already, as the
// pairings of the tally are.
std::vector<Matchup> Matchups(const GameCounts& results) {
  std::vector<Matchup> matchups;
  for (const auto& [pairing, count] : results.PairingCounts()) {
    if (pairing.side_size != 2) continue;
    const bool winners_first = pairing.winners < pairing.losers;
    const auto& first = winners_first ? pairing.winners : pairing.losers;
    const auto& second = winners_first ? pairing.losers : pairing.winners;
    auto it = std::find_if(matchups.begin(), matchups.end(), [&](const Matchup& m) {
      return m.first == first && m.second == second;
    });
    // The iterator is taken afresh from insert, since growing the vector may invalidate the old
    // one.
    if (it == matchups.end()) it = matchups.insert(matchups.end(), Matchup{first, second, 0, 0});
    (winners_first ? it->first_wins : it->second_wins) += static_cast<int64_t>(count);
  }
  // Orders the rows by their teams, so the table does not depend on the order in which the
  // pairings were counted.
  std::sort(matchups.begin(), matchups.end(), [](const Matchup& a, const Matchup& b) {
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
  });
  return matchups;
}

std::string MatchupLine(const std::string& name, const Matchup& m) {
  const auto games = static_cast<double>(m.first_wins + m.second_wins);
  const auto wins = static_cast<double>(m.first_wins);
  const Interval share = Wilson(wins, games);
  Rating r;
  if (games > 0) {
    // With 10 wins out of 10 the share is 1, but Wilson's low end is about 0.72. That end gives
    // the bound the cell prints; the far end is not shown.
    r.estimate = m.second_wins == 0  ? Estimate::kAtLeast
                 : m.first_wins == 0 ? Estimate::kAtMost
                                     : Estimate::kPoint;
    r.elo = EloOfShare(wins / games);
    r.low = EloOfShare(share.low);
    r.high = EloOfShare(share.high);
  }
  return Format("%-38s %6lld %-22s %s\n", name.c_str(), static_cast<long long>(games),
                Percent(wins, games, share).c_str(), EloCell(r).c_str());
}

std::string TeamName(const std::array<int8_t, 2>& team) {
  return std::string(kStrengthNames[team[0]]) + " + " + kStrengthNames[team[1]];
}

std::string TeamTable(const ArenaTally& tally) {
  std::string out =
      Format("%-38s %6s %-22s %s\n", "teams", "games", "first team wins (95%)", "Elo (95%)");
  // The fixed label holds because seats are stored from 0: the teams are {0, 2} and {1, 3}, and
  // Matchups puts the smaller, seats 1 and 3, first.
  for (const Matchup& m : Matchups(tally.seat_results)) out += MatchupLine("seats 1+3 vs 2+4", m);
  for (const Matchup& m : Matchups(tally.strength_results))
    out += MatchupLine(TeamName(m.first) + " vs " + TeamName(m.second), m);
  return out;
}

// The games column counts finished games only, since a stopped game gives no places. The ratings
// are looked up at seat - 1 because they count seats from 0, while the tally keeps index 0 unused.
std::string SeatTable(const ArenaTally& tally, const Ratings& ratings) {
  std::string out = Format("%-18s %6s %-18s %-22s %s\n", "seat", "games", "avg.place (95%)",
                           "1st places (95%)", "Elo (95%)");
  for (const Seat seat : kAllSeats) {
    const SeatTally& s = tally.seats[seat];
    const auto placed = static_cast<double>(s.placed);
    std::string place = "-";
    if (s.placed > 0) {
      const Interval interval = MeanInterval(static_cast<double>(s.place_sum),
                                             static_cast<double>(s.place_squares), s.placed);
      // A place lies between 1st and 4th, and so does any mean of places: a few games' t
      // interval can reach past them, which says nothing more.
      place = Format("%.2f [%.2f, %.2f]", static_cast<double>(s.place_sum) / placed,
                     std::clamp(interval.low, 1.0, 4.0), std::clamp(interval.high, 1.0, 4.0));
    }
    const std::string firsts = Percent(static_cast<double>(s.firsts), placed,
                                       Wilson(static_cast<double>(s.firsts), placed));
    out += Format("%-18s %6lld %-18s %-22s %s\n", kSeatRows[seat], static_cast<long long>(s.placed),
                  place.c_str(), firsts.c_str(), EloCell(ratings.of[seat - 1]).c_str());
  }
  return out;
}

// Members of a group are joined by ", " and groups by " | ". The indices in the groups must match
// the table of names passed in: strengths with kStrengthNames, seats with kSeatNames.
std::string Groups(const Ratings& ratings, const char* const* names) {
  std::string text;
  for (const auto& group : ratings.groups) {
    if (!text.empty()) text += " | ";
    for (size_t i = 0; i < group.size(); ++i)
      text += (i ? ", " : "") + std::string(names[group[i]]);
  }
  return text;
}

// One line for each thing the columns above cannot say as they stand.
std::string Notes(const ArenaTally& tally, const Ratings& strengths, const Ratings& seats) {
  std::string out;
  const bool doubles = tally.mode == kDoubles;
  if (!SeatsBalanced(tally)) {
    out +=
        "note: the strengths did not sit in every seat equally often (no --rotate): each "
        "strength's figures hold the effect of its seats, and each seat's that of its "
        "strengths\n";
  }
  // Unidentified is tested first, so that a run which cannot compare the strengths at all gets
  // that note and not the one about separation as well.
  if (strengths.unidentified) {
    out += doubles ? "note: the partners never changed, or not enough (no --rotate, or fewer than "
                     "24 games): the games rate the team matchups, not each strength\n"
                   : "note: the games do not compare every strength with the others\n";
  } else if (strengths.separated) {
    out += doubles ? "note: in some team matchup one team won every game: the games set no "
                     "finite Elo for each strength; the matchup's own bound is above\n"
                   : "note: no finite Elo: the strengths fall into groups that always placed "
                     "above the groups below (" +
                         Groups(strengths, kStrengthNames) +
                         "); '>' and '<' are the one finite end of a 95% interval\n";
  }
  // Left out in doubles, where no seat table is printed and the note would speak of a column that
  // is not there.
  if (!doubles && seats.separated) {
    out +=
        "note: no finite Elo for the seats: they fall into groups that always placed above "
        "the groups below (" +
        Groups(seats, kSeatNames) + ")\n";
  }
  return out;
}

}  // namespace

// Unlike the plain share plus or minus its error, this keeps a width at the extremes: 0 wins of 10
// gives about [0, 0.28]. The max and min at the end take off what rounding may push past 0 or 1.
Interval Wilson(double wins, double n) {
  if (n <= 0) return {};
  constexpr double z = kNormalQuantile;
  const double p = wins / n;
  const double denominator = 1 + z * z / n;
  const double centre = (p + z * z / (2.0 * n)) / denominator;
  const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / denominator;
  return {std::max(0.0, centre - spread), std::min(1.0, centre + spread)};
}

double StudentQuantile975(int64_t degrees) {
  constexpr double p = 1 - (1 - kConfidence) / 2;
  // One and two degrees have exact closed forms, about 12.71 and 4.30. The series below is in
  // powers of 1 / degrees and is too coarse for them.
  if (degrees == 1) return std::tan(std::numbers::pi * (p - 0.5));
  if (degrees == 2) return (2 * p - 1) / std::sqrt(2 * p * (1 - p));
  // The Cornish-Fisher expansion about the normal quantile (Abramowitz and Stegun 26.7.5),
  // within 0.004 from three degrees of freedom on.
  const double z = kNormalQuantile;
  const double z2 = z * z;
  const double g1 = (z2 + 1) * z / 4;
  const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
  const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
  const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
  const double v = static_cast<double>(degrees);
  return z + g1 / v + g2 / (v * v) + g3 / (v * v * v) + g4 / (v * v * v * v);
}

Interval MeanInterval(double sum, double sum_squares, int64_t n) {
  if (n <= 0) return {};
  const double count = static_cast<double>(n);
  const double mean = sum / count;
  if (n < 2) return {mean, mean};
  // Rounding can bring the difference slightly below zero when all values are equal, and the
  // square root would then be NaN. For places 1, 2, 2, 3 the sum is 8 and the squares 18, so the
  // variance is (18 - 16) / 3 = 0.67 and the interval about [0.70, 3.30]; SeatTable shows its low
  // end as 1.00.
  const double variance = std::max(0.0, (sum_squares - count * mean * mean) / (count - 1));
  const double spread = StudentQuantile975(n - 1) * std::sqrt(variance / count);
  return {mean - spread, mean + spread};
}

bool SeatsBalanced(const ArenaTally& tally) {
  if (tally.games == 0) return true;
  for (int s = 0; s < kStrengths; ++s) {
    const StrengthTally& t = tally.strengths[s];
    if (t.seats == 0) continue;
    // Seats a game, rounded up. One seat in each of 10 rotated games gives counts 3, 3, 2, 2, a
    // gap of 1, which passes.
    const int64_t per_game = (t.seats + tally.games - 1) / tally.games;
    const auto& seats = tally.seatings[s];
    // Skips the unused index 0, whose zero would otherwise make every strength look unbalanced.
    const auto [fewest, most] = std::minmax_element(seats.begin() + 1, seats.end());
    if (*fewest == 0 || *most - *fewest > per_game) return false;
  }
  return true;
}

std::string ResultsTable(const ArenaTally& tally, ThinkColumns think_columns, int threads) {
  const Ratings strengths =
      FitRatings(tally.strength_results, kBootstrapRounds, kBootstrapSeed, threads);
  const Ratings seats = FitRatings(tally.seat_results, kBootstrapRounds, kBootstrapSeed, threads);
  std::string out = StrengthTable(tally, strengths, think_columns);
  out += tally.mode == kDoubles ? TeamTable(tally) : SeatTable(tally, seats);
  const auto games = static_cast<long long>(tally.games);
  out += Format("games %lld: %lld finished, %lld stopped at the ply cap; %.1f plies a game\n",
                games, static_cast<long long>(tally.finished), games - tally.finished,
                games ? static_cast<double>(tally.plies) / static_cast<double>(games) : 0.0);
  out += Notes(tally, strengths, seats);
  return out;
}

std::string Summarize(const ArenaTally& tally, double wall_seconds, int threads) {
  const auto games = static_cast<double>(tally.games);
  return ResultsTable(tally, ThinkColumns::kShown, threads) +
         Format("%.1f games per second (%.2f s)\n", wall_seconds > 0 ? games / wall_seconds : 0.0,
                wall_seconds);
}

}  // namespace korvani
