#pragma once
// Games drawn from strengths and seat effects known in advance, to see what the arena's tables
// recover from them. A seat's log-strength is its strength's plus its seat's. Singles: the places
// follow Plackett-Luce, in which one seat places above another with exactly the Bradley-Terry
// chance whoever else plays. Doubles: the team whose log-strengths sum higher wins with the
// Bradley-Terry chance of the difference. Seeded: the same games each time.

#include <array>
#include <cmath>

#include "game/random.h"
#include "tools/arena/arena_game.h"
#include "tools/arena/seat_types.h"
#include "tools/arena/tally.h"
#include "tools/arena/tournament.h"

namespace korvani::testing {

class SyntheticGames {
 public:
  // `elo`: the true strength of pink, yellow, yellow-green and blue; `seat_elo` that of seats
  // 1..4.
  SyntheticGames(std::array<double, kStrengths> elo, uint64_t seed,
                 std::array<double, kSeats> seat_elo = {})
      : random_(seed) {
    for (int s = 0; s < kStrengths; ++s) weight_[s] = std::pow(10.0, elo[s] / 400);
    for (int s = 0; s < kSeats; ++s) seat_weight_[s] = std::pow(10.0, seat_elo[s] / 400);
  }

  GameOutcome Singles(const SeatTypes& types) {
    GameOutcome outcome;
    outcome.finished = true;
    outcome.plies = 60;
    std::array<bool, kSeats + 1> placed{};
    for (int place = 1; place <= kSeats; ++place) {
      double total = 0;
      for (const Seat seat : kAllSeats) total += placed[seat] ? 0 : WeightOf(types, seat);
      double pick = Uniform() * total;
      Seat chosen = kNoSeat;
      for (const Seat seat : kAllSeats) {
        if (placed[seat]) continue;
        chosen = seat;
        pick -= WeightOf(types, seat);
        if (pick < 0) break;
      }
      placed[chosen] = true;
      outcome.standing[place] = chosen;
    }
    return outcome;
  }

  GameOutcome Doubles(const SeatTypes& types) {
    const double odd = WeightOf(types, kBottomSeat) * WeightOf(types, kTopSeat);
    const double even = WeightOf(types, kLeftSeat) * WeightOf(types, kRightSeat);
    GameOutcome outcome;
    outcome.finished = true;
    outcome.plies = 60;
    outcome.standing =
        Uniform() * (odd + even) < odd
            ? std::array<Seat, kSeats + 1>{kNoSeat, kBottomSeat, kTopSeat, kLeftSeat, kRightSeat}
            : std::array<Seat, kSeats + 1>{kNoSeat, kLeftSeat, kRightSeat, kBottomSeat, kTopSeat};
    return outcome;
  }

 private:
  double WeightOf(const SeatTypes& types, Seat seat) const {
    return weight_[StrengthIndex(types[seat])] * seat_weight_[seat - 1];
  }
  double Uniform() { return static_cast<double>(random_.Next() >> 11) * 0x1.0p-53; }

  std::array<double, kStrengths> weight_{};
  std::array<double, kSeats> seat_weight_{};
  Random random_;
};

// The tally of `games` games drawn from `draw`, seated as the arena seats a run (rotated or not).
inline ArenaTally DrawnTally(SyntheticGames& draw, GameMode mode, bool rotate, int64_t games) {
  ArenaOptions options;
  options.rotate = rotate;
  ArenaTally tally;
  for (int64_t i = 0; i < games; ++i) {
    const SeatTypes types = PlanGame(options, i).types;
    tally.Add(mode, types, mode == kSingles ? draw.Singles(types) : draw.Doubles(types));
  }
  return tally;
}

}  // namespace korvani::testing
