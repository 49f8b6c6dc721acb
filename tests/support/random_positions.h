#pragma once
// Positions of random pseudo-legal play, and every try a seat has in one, for the suites that
// hold the fast rules to what playing the moves shows.

#include <cstdint>
#include <functional>

#include "game/game.h"

namespace korvani::testing {

// Plays `games` random games of up to `plies` plies from the initial position and calls
// visit(game, seat) on level 1 before each move of a seat in play, its derived state current.
// Kings are capturable in pseudo-legal play, and half the games hand a seat over midway as a
// mate does (its King face down, its hand to the mater), so that taken-over pieces, second
// Kings and Kings in hand occur. The one random play of the suites that hold the fast rules to
// a plain reference; `visit` may use the levels above 1 and rebuild level 1's maps.
void ForRandomPositions(uint64_t seed, int games, int plies,
                        const std::function<void(Game&, Seat)>& visit);

// Every try the seat has on the level, whose derived state must be current: each source it
// controls, each square of the source's reach, plain or promoted as the rules allow.
void ForEveryTry(Game& game, int level, Seat seat, const std::function<void(Move)>& visit);

}  // namespace korvani::testing
