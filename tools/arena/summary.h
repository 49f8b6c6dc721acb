#pragma once
// The tables for people that follow an arena run (or summarise record files): how each
// strength placed, how strong it is and how long it thinks; in doubles the team matchups; what
// each seat is worth; every two strengths head to head; how the games went; and a note wherever
// the games cannot say what a column would claim. Every Elo in them comes from one fit
// (rating.h).

#include <cstdint>
#include <string>

#include "tools/arena/tally.h"

namespace korvani {

struct Interval {
  double low = 0;
  double high = 0;
};

// The Wilson score interval at 95% for `wins` out of `n` trials; n may be an effective number of
// independent trials, not a whole one. Both ends 0 when n is 0.
Interval Wilson(double wins, double n);

// The interval at 95% of a mean of `n` values with the sum and the sum of squares given, from
// Student's t (nothing to say below two values: both ends are the mean).
Interval MeanInterval(double sum, double sum_squares, int64_t n);

// The t distribution's 97.5% point with `degrees` degrees of freedom (1 or more).
double StudentQuantile975(int64_t degrees);

// Whether every strength sat in every seat and about equally often, as with --rotate: no seat
// held a strength more often than another by more than one game's worth of its seats.
bool SeatsBalanced(const ArenaTally& tally);

// Whether the think-time columns hold figures, or dashes where the games were read from
// records that do not carry them.
enum class ThinkColumns { kShown, kNotRecorded };

// The tables and notes, without the run's seed or speed; the bootstrap of the intervals plays on
// up to `threads` threads (the numbers are the same on any number).
std::string ResultsTable(const ArenaTally& tally, ThinkColumns think_columns, int threads = 1);

// A run's tables and its speed: ResultsTable, then "G games per second (T s)".
std::string Summarize(const ArenaTally& tally, double wall_seconds, int threads = 1);

}  // namespace korvani
