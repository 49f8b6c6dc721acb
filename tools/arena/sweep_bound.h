#pragma once
// The one finite end of a 95% interval when one side always won: the smallest lead at which so
// clean a sweep has a 2.5% chance under the model. Places follow Plackett-Luce on the sides'
// strengths (each place goes to one of the seats still to place with a chance in proportion to
// its strength), so that any two seats finish in the order Bradley-Terry gives them; a doubles
// game is one Bradley-Terry result between the teams.

#include <cstdint>
#include <utility>
#include <vector>

namespace korvani {

// One game of a sweep: `above` seats of the sweeping side took the places above `below` seats
// of the other side, in a game whose result depends on `times` times the lead (in doubles, 2
// when both partners hold the sweeping strength; in singles always 1).
struct SweepGame {
  int above = 1;
  int below = 1;
  double times = 1;
  auto operator<=>(const SweepGame&) const = default;
};

// The games of a sweep, each with the number of times it occurred.
using Sweep = std::vector<std::pair<SweepGame, int64_t>>;

// The chance of the whole sweep when the sweeping side leads each seat of the other side by
// `elo`: in a game, the chance that its `above` seats, each 10^(elo / 400) times as strong as
// each of the `below` seats, take the first places among them.
double SweepChance(const Sweep& sweep, double elo);

// The lead at which the sweep's chance is `chance` (by default 2.5%, the tail of a 95%
// interval): every smaller lead makes it less likely than that. Defined for a sweep of at least
// one game; negative when the games are too few to show a lead.
double SweepBound(const Sweep& sweep, double chance = 0.025);

}  // namespace korvani
