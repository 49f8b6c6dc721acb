/*
 * Walks the turn order either way, consulting MatedBy to pass over a mated seat.
 */
#include "game/seat.h"

#include "game/game.h"

namespace korvani {

Seat NextSeatInPlay(const Game& game, Seat seat) {
  Seat next = NextSeat(seat);
  // A single skip: with seat 2 mated, 1 leads to 3.
  if (game.MatedBy[next] != kNoSeat) next = NextSeat(next);
  return next;
}

Seat PreviousSeatInPlay(const Game& game, Seat seat) {
  Seat previous = PreviousSeat(seat);
  if (game.MatedBy[previous] != kNoSeat) previous = PreviousSeat(previous);
  return previous;
}

}  // namespace korvani
