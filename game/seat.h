#pragma once
// The four seats: 1 bottom, 2 left, 3 top, 4 right; turn order 1, 2, 3, 4, 1. Also the steps
// round the table, the two roles a seat takes in a mate and the direction each seat plays in.
// (The walks that pass over a mated seat need the match, so they are Game's: game/game.h.)

#include <cstdint>

namespace korvani {

// A seat 1..4, or kNoSeat (no seat: nobody has mated this seat, no place is filled yet). Stored
// as a signed byte, as the match fields keep it; converts to int for indexing per-seat arrays.
enum Seat : int8_t {
  kNoSeat = 0,
  kBottomSeat = 1,
  kLeftSeat = 2,
  kTopSeat = 3,
  kRightSeat = 4,
};

inline constexpr int kSeats = 4;

// The size of an array indexed by Seat: one entry a seat, and index kNoSeat (0) unused.
inline constexpr int kSeatIndices = kRightSeat + 1;

// The seats in turn order, for walking all four.
inline constexpr Seat kAllSeats[kSeats] = {kBottomSeat, kLeftSeat, kTopSeat, kRightSeat};

// A set of seats as bit s for seat s; every seat's bit set.
inline constexpr uint8_t kEverySeatBits = 0b11110;

constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= kSeats; }

// The orientation a seat's pieces take: Seat - 1.
constexpr int Facing(Seat seat) { return seat - 1; }

// The seat whose pieces take the Facing.
constexpr Seat SeatOfFacing(int facing) { return static_cast<Seat>(facing + 1); }

// The row of the Position that holds the seat's hand, and the seat a hand row belongs to.
inline constexpr int kFirstHandRow = 10;
constexpr int HandRow(Seat seat) { return kFirstHandRow - 1 + seat; }
constexpr Seat SeatOfHandRow(int row) { return static_cast<Seat>(row - (kFirstHandRow - 1)); }

// The facing seat: {1, 3} and {2, 4} are the doubles teams.
constexpr Seat Partner(Seat seat) {
  return static_cast<Seat>(seat + 2 > kSeats ? seat - 2 : seat + 2);
}

// The seat after `seat` clockwise.
constexpr Seat NextSeat(Seat seat) { return static_cast<Seat>(seat % kSeats + 1); }

// The seat before `seat` clockwise.
constexpr Seat PreviousSeat(Seat seat) { return static_cast<Seat>(seat == 1 ? kSeats : seat - 1); }

// The two roles of a mate, as types of their own so that a call cannot swap them: the seat that
// gives the mate (and takes the hand) and the seat that is mated. Written out at each call:
// CanMateInOne(game, level, Attacker(seat), Victim(target)).
struct Attacker {
  constexpr explicit Attacker(Seat s) : seat(s) {}
  Seat seat;
};
struct Victim {
  constexpr explicit Victim(Seat s) : seat(s) {}
  Seat seat;
};

struct Step {
  int dx;
  int dy;
};

// The direction a seat plays in: up, right, down, left on the screen.
constexpr Step ForwardStep(Seat seat) {
  constexpr Step kForward[kSeatIndices] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kForward[seat];
}

}  // namespace korvani
