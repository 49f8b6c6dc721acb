#pragma once
// The table for people that follows an arena run: how each strength placed, how strong it is,
// how long it thinks, and how the games went.

#include <cstdint>
#include <string>

#include "tools/arena/tally.h"

namespace korvani {

struct Interval {
  double low = 0;
  double high = 0;
};

// The Wilson score interval at 95% for `wins` out of `n` (both 0 when n is 0).
Interval Wilson(int64_t wins, int64_t n);

std::string Summarize(const ArenaTally& tally, double wall_seconds);

}  // namespace korvani
