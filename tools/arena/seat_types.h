#pragma once
// Who sits where in an arena game: the computer strength of each seat.

#include <array>

#include "game/player_type.h"
#include "game/seat.h"

namespace korvani {

// The strength of seats 1..4, indexed by Seat (index 0, kNoSeat, unused).
using SeatTypes = std::array<PlayerType, kSeats + 1>;

inline constexpr SeatTypes kEveryStrengthOnce = {PlayerType{}, kPinkPlayer, kYellowPlayer,
                                                 kYellowGreenPlayer, kBluePlayer};

}  // namespace korvani
