/*
 * Turns the counts of an arena run into the text people read. ResultsTable fits the ratings, then
 * hands the tally and that single fit to one builder per table; each returns a string, and the
 * notes come last because they explain marks and dashes in the tables above them. Doubles get a
 * table of teams where singles get one of seats. The statistics at the end work on plain sums, so
 * no game has to be kept. Nothing here changes the tally.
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

// Both strength arrays are indexed as tally.strengths is, so their order has to follow the
// strength index.
constexpr const char* kStrengthRows[kStrengths] = {"pink (2)", "yellow (3)", "yellow-green (4)",
                                                   "blue (5)"};
constexpr const char* kStrengthNames[kStrengths] = {"pink", "yellow", "yellow-green", "blue"};
// Rows are looked up by Seat, which starts at 1, hence the empty entry 0. kSeatNames below starts
// at 0 instead, as the groups of seats do.
constexpr const char* kSeatRows[kSeats + 1] = {"", "1 (bottom)", "2 (left)", "3 (top)",
                                               "4 (right)"};
constexpr const char* kSeatNames[kSeats] = {"seat 1", "seat 2", "seat 3", "seat 4"};

// The interval is passed in as fractions of 1 rather than worked out from wins and n, because
// FirstPlaces brings one that is not Wilson's interval of those two numbers.
std::string Percent(double wins, double n, const Interval& interval) {
  if (n <= 0) return "-";
  return Format("%5.1f%% [%4.1f, %4.1f]", 100 * wins / n, 100 * interval.low, 100 * interval.high);
}

// Elo rounded to a whole number, with no "-0".
double Whole(double elo) { return std::round(elo) + 0.0; }

// A one-sided estimate prints just its finite end: low after '>', high after '<'. Estimates with
// neither a point nor a finite end become a dash, which Notes may explain.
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

// Both branches fill three columns of the same width, so the rows stay aligned whether or not
// times were recorded. Quantile(1.0) is the exact maximum; the other two are histogram values.
std::string ThinkCells(const ThinkTimes& times, ThinkColumns columns) {
  if (columns == ThinkColumns::kNotRecorded) return Format(" %8s %8s %8s", "-", "-", "-");
  return Format(" %8.3f %8.3f %8.3f", times.Quantile(0.5), times.Quantile(0.99),
                times.Quantile(1.0));
}

// A strength's share of first places (in doubles, of seats on the winning team), with its
// interval on the games: each finished game decides its first places between a least and a most
// that the seating fixes, so Wilson's interval is of the share of that spread it won, over the
// games (weighted by the spread, should it differ from game to game: Kish's effective number).
// None where the seating fixes the share, as when one strength holds every seat.
std::string FirstPlaces(const StrengthTally& t) {
  const auto placed = static_cast<double>(t.placed);
  if (t.placed == 0) return "-";
  const double share = static_cast<double>(t.firsts) / placed;
  if (t.spread == 0) return Format("%5.1f%%", 100 * share);
  const auto spread = static_cast<double>(t.spread);
  // Seats of one game are not independent trials. A doubles strength holding both seats of one
  // team in 100 games has a spread of 2 a game: 200 * 200 / 400 = 100 trials, the number of games,
  // although 200 seats were placed.
  const double trials = spread * spread / static_cast<double>(t.spread_squares);
  const Interval won = Wilson(static_cast<double>(t.spread_won) / spread * trials, trials);
  const auto fixed = static_cast<double>(t.fixed_firsts);
  // Maps the interval of the spread back to a share of all seats placed. A doubles strength on
  // three seats has at least 1 and at most 2 of them on the winning team, so its ends stay between
  // 1/3 and 2/3.
  return Percent(static_cast<double>(t.firsts), placed,
                 {(fixed + spread * won.low) / placed, (fixed + spread * won.high) / placed});
}

bool ShareFixedByTheSeating(const StrengthTally& t) { return t.placed > 0 && t.spread == 0; }

std::string StrengthTable(const ArenaTally& tally, const Ratings& ratings, ThinkColumns columns) {
  const bool doubles = tally.mode == kDoubles;
  std::string out =
      doubles ? Format("%-18s %10s %-22s %-22s %8s %8s %8s\n", "strength", "seats",
                       "team wins (95%)", "Elo (95%)", "median", "p99", "max ms")
              : Format("%-18s %10s %8s %-22s %-22s %8s %8s %8s\n", "strength", "seats", "avg.place",
                       "1st places (95%)", "Elo (95%)", "median", "p99", "max ms");
  for (int s = 0; s < kStrengths; ++s) {
    const StrengthTally& t = tally.strengths[s];
    // A strength that never played gets no row; one whose games all stopped at the ply cap keeps
    // its row, with dashes for places.
    if (t.seats == 0) continue;
    out += Format("%-18s %10lld ", kStrengthRows[s], static_cast<long long>(t.seats));
    // The doubles header has no average place, so the cell must be left out here too or the later
    // columns would shift.
    if (!doubles) {
      const std::string place =
          t.placed
              ? Format("%.2f", static_cast<double>(t.place_sum) / static_cast<double>(t.placed))
              : "-";
      out += Format("%8s ", place.c_str());
    }
    // The temporary strings live until the end of the full expression, so their c_str() pointers
    // stay valid throughout the Format call.
    out += Format("%-22s %-22s", FirstPlaces(t).c_str(), EloCell(ratings.strengths[s]).c_str());
    out += ThinkCells(t.think_ms, columns) + "\n";
  }
  return out;
}

// The number of games is the sum of both sides' wins, so each game counted here has exactly one
// winner and is one trial for Wilson.
std::string MatchupLine(const std::string& name, int64_t first_wins, int64_t second_wins,
                        const Rating& lead) {
  const auto games = static_cast<double>(first_wins + second_wins);
  const auto wins = static_cast<double>(first_wins);
  return Format("%-38s %10lld %-22s %s\n", name.c_str(), static_cast<long long>(games),
                Percent(wins, games, Wilson(wins, games)).c_str(), EloCell(lead).c_str());
}

std::string TeamName(const std::array<int8_t, 2>& team) {
  return std::string(kStrengthNames[team[0]]) + " + " + kStrengthNames[team[1]];
}

std::string TeamTable(const Ratings& ratings) {
  std::string out =
      Format("%-38s %10s %-22s %s\n", "teams", "games", "first team wins (95%)", "Elo (95%)");
  // Without a decided game between the seat pairs the row would hold nothing but dashes and zeros,
  // so it is dropped.
  if (ratings.seat_pair_first_wins + ratings.seat_pair_second_wins > 0) {
    out += MatchupLine("seats 1+3 vs 2+4", ratings.seat_pair_first_wins,
                       ratings.seat_pair_second_wins, ratings.seat_pair);
  }
  for (const TeamMatchup& m : ratings.matchups) {
    out += MatchupLine(TeamName(m.first) + " vs " + TeamName(m.second), m.first_wins, m.second_wins,
                       m.lead);
  }
  return out;
}

std::string SeatTable(const ArenaTally& tally, const Ratings& ratings) {
  std::string out = Format("%-18s %10s %-18s %-22s %s\n", "seat", "games", "avg.place (95%)",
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
    // One seat is first or not first in a game, so here the finished games are the trials
    // themselves and Wilson applies directly, unlike in FirstPlaces. With none finished, Percent
    // gives a dash.
    const std::string firsts = Percent(static_cast<double>(s.firsts), placed,
                                       Wilson(static_cast<double>(s.firsts), placed));
    out +=
        Format("%-18s %10lld %-18s %-22s %s\n", kSeatRows[seat], static_cast<long long>(s.placed),
               place.c_str(), firsts.c_str(), EloCell(ratings.seats[seat - 1]).c_str());
  }
  return out;
}

// Every two strengths the games compare: the Elo by which the stronger leads, and how likely it
// is the stronger.
std::string HeadToHeadTable(const Ratings& ratings) {
  std::string out;
  for (const HeadToHead& pair : ratings.head_to_head) {
    if (pair.lead.estimate == Estimate::kUnidentified) continue;
    // The header is written with the first pair that is shown, so a run that compares no two
    // strengths prints no table at all, not an empty one.
    if (out.empty())
      out = Format("%-38s %10s %-22s %s\n", "head to head", "games", "Elo (95%)", "LOS");
    const std::string name =
        std::string(kStrengthNames[pair.first]) + " vs " + kStrengthNames[pair.second];
    const double los = pair.lead.superiority;
    // A NaN chance of superiority is shown as a dash instead of being printed as a number.
    out += Format("%-38s %10lld %-22s %s\n", name.c_str(), static_cast<long long>(pair.games),
                  EloCell(pair.lead).c_str(),
                  std::isnan(los) ? "-" : Format("%5.1f%%", 100 * los).c_str());
  }
  return out;
}

// Groups keep the order they come in: {{3, 2}, {0}} with the strength names gives "blue,
// yellow-green | pink". Every index in a group must have an entry in `names`.
std::string Groups(const std::vector<std::vector<int>>& groups, const char* const* names) {
  std::string text;
  for (const auto& group : groups) {
    if (!text.empty()) text += " | ";
    for (size_t i = 0; i < group.size(); ++i)
      text += (i ? ", " : "") + std::string(names[group[i]]);
  }
  return text;
}

// Every rating of the tables, for the notes.
std::vector<const Rating*> AllRatings(const Ratings& ratings) {
  // The pointers lead into `ratings`, so the list must not outlive it.
  std::vector<const Rating*> all;
  for (const Rating& r : ratings.strengths) all.push_back(&r);
  for (const Rating& r : ratings.seats) all.push_back(&r);
  all.push_back(&ratings.seat_pair);
  for (const HeadToHead& pair : ratings.head_to_head) all.push_back(&pair.lead);
  for (const TeamMatchup& m : ratings.matchups) all.push_back(&m.lead);
  return all;
}

// One line for each thing the columns above cannot say as they stand.
std::string Notes(const ArenaTally& tally, const Ratings& ratings) {
  std::string out;
  const bool doubles = tally.mode == kDoubles;
  // At most one of these two notes is given: the second says that the Elo columns are fitted with
  // the seats, which is not so when each is fitted alone.
  if (!ratings.joint && tally.finished > 0) {
    out +=
        "note: the games do not tell the strengths from the seats (no --rotate, or too few "
        "games): each is fitted alone, so each strength's figures hold the effect of its "
        "seats, and each seat's that of its strengths\n";
  } else if (!SeatsBalanced(tally)) {
    out +=
        "note: the strengths did not sit in every seat equally often: their places and first "
        "places hold the effect of their seats (the Elo columns are fitted with the seats)\n";
  }
  for (int s = 0; s < kStrengths; ++s) {
    if (!ShareFixedByTheSeating(tally.strengths[s])) continue;
    out += Format("note: %s's share of %s is fixed by the seating: no interval\n",
                  kStrengthNames[s], doubles ? "team wins" : "first places");
  }
  if (ratings.strengths_unidentified) {
    out += doubles ? "note: the partners never changed, or not enough (no --rotate, or fewer than "
                     "24 games): the games rate the team matchups, not each strength\n"
                   : "note: the games do not compare every strength with the others\n";
  }
  if (!ratings.strength_groups.empty()) {
    out +=
        "note: no finite Elo: the strengths fall into groups that always placed above the "
        "groups below (" +
        Groups(ratings.strength_groups, kStrengthNames) + ")\n";
  }
  if (!ratings.seat_groups.empty()) {
    out +=
        "note: no finite Elo for the seats: they fall into groups that always placed above "
        "the groups below (" +
        Groups(ratings.seat_groups, kSeatNames) + ")\n";
  }
  const auto all = AllRatings(ratings);
  // Each test runs over all ratings, so a note appears once however many cells it concerns, and
  // the notes on clean sweeps and on other one-sided ratings can both appear.
  const auto any = [&](auto pick) { return std::any_of(all.begin(), all.end(), pick); };
  const auto one_sided = [](const Rating* r) {
    return r->estimate == Estimate::kAtLeast || r->estimate == Estimate::kAtMost;
  };
  if (any([&](const Rating* r) { return one_sided(r) && r->by_sweep; })) {
    out +=
        "note: a side that always won (or always lost) gets '>' ('<'), the one finite end of "
        "a 95% interval: the lead at which so clean a sweep has a 2.5% chance\n";
  }
  if (any([&](const Rating* r) { return one_sided(r) && !r->by_sweep; })) {
    out +=
        "note: a '>' or '<' without a clean sweep leaves open the end that only the prior "
        "would set: in more than 2.5% of the bootstrap's rounds some side never lost or never "
        "won\n";
  }
  // Tests for kUnbounded alone: a dash for an unidentified rating has a different cause and does
  // not set off this note.
  if (any([](const Rating* r) { return r->estimate == Estimate::kUnbounded; })) {
    out += "note: '-' in an Elo column: the games put that rating on no finite scale\n";
  }
  return out;
}

}  // namespace

// Solves for the true shares that would make the observed one just plausible, so the interval has
// width even at 0 or n wins: 10 of 10 gives about [0.72, 1]. `wins` must lie between 0 and n. The
// clamps take off rounding, since the formula itself stays within 0 and 1.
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
  // One and two degrees have exact closed forms, about 12.71 and 4.30; the expansion below is too
  // coarse for so few.
  if (degrees == 1) return std::tan(std::numbers::pi * (p - 0.5));
  if (degrees == 2) return (2 * p - 1) / std::sqrt(2 * p * (1 - p));
  // The Cornish-Fisher expansion about the normal quantile (Abramowitz and Stegun 26.7.5),
  // within 0.004 from three degrees of freedom on.
  const double z = kNormalQuantile;
  const double z2 = z * z;
  // The terms are polynomials in z, nested to save powers, each divided by one more power of the
  // degrees. For ten degrees they add up as 1.960 + 0.237 + 0.028 + 0.003 = 2.228.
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
  // One value has no spread to estimate, and going on would divide by zero and ask for a quantile
  // at 0 degrees.
  if (n < 2) return {mean, mean};
  // Places 1, 2 and 3 give sum 6 and squares 14: variance (14 - 3 * 4) / 2 = 1, and an interval of
  // about 2 ± 2.48, which SeatTable then clamps to 1 and 4. The max keeps rounding from leaving a
  // tiny negative variance for the square root when all values are equal.
  const double variance = std::max(0.0, (sum_squares - count * mean * mean) / (count - 1));
  const double spread = StudentQuantile975(n - 1) * std::sqrt(variance / count);
  return {mean - spread, mean + spread};
}

bool SeatsBalanced(const ArenaTally& tally) {
  if (tally.games == 0) return true;
  for (int s = 0; s < kStrengths; ++s) {
    const StrengthTally& t = tally.strengths[s];
    if (t.seats == 0) continue;
    // Seats per game, rounded up: 200 seats in 100 games allow a difference of 2 between the seats
    // it sat in most and least.
    const int64_t per_game = (t.seats + tally.games - 1) / tally.games;
    const auto& seats = tally.seatings[s];
    // Starts at 1 because entry 0 belongs to no seat and stays 0; counting it would make every
    // strength look unbalanced.
    const auto [fewest, most] = std::minmax_element(seats.begin() + 1, seats.end());
    if (*fewest == 0 || *most - *fewest > per_game) return false;
  }
  return true;
}

std::string ResultsTable(const ArenaTally& tally, ThinkColumns think_columns, int threads) {
  // The number of rounds and the seed are constants, so the same counts print the same intervals
  // each time.
  const Ratings ratings = FitRatings(tally.results, kBootstrapRounds, kBootstrapSeed, threads);
  std::string out = StrengthTable(tally, ratings, think_columns);
  out += tally.mode == kDoubles ? TeamTable(ratings) : SeatTable(tally, ratings);
  out += HeadToHeadTable(ratings);
  const auto games = static_cast<long long>(tally.games);
  // The average takes in the plies of games stopped at the cap, as tally.plies does, and is 0 when
  // there are no games.
  out += Format("games %lld: %lld finished, %lld stopped at the ply cap; %.1f plies a game\n",
                games, static_cast<long long>(tally.finished), games - tally.finished,
                games ? static_cast<double>(tally.plies) / static_cast<double>(games) : 0.0);
  out += Notes(tally, ratings);
  return out;
}

// The time is measured by the caller beforehand, so fitting and printing do not count towards the
// speed.
std::string Summarize(const ArenaTally& tally, double wall_seconds, int threads) {
  const auto games = static_cast<double>(tally.games);
  return ResultsTable(tally, ThinkColumns::kShown, threads) +
         Format("%.1f games per second (%.2f s)\n", wall_seconds > 0 ? games / wall_seconds : 0.0,
                wall_seconds);
}

}  // namespace korvani
