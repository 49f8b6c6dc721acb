#pragma once
// The four seats: 1 bottom, 2 left, 3 top, 4 right; turn order 1, 2, 3, 4, 1.

namespace korvani {

inline constexpr int kSeats = 4;

constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= kSeats; }

// The orientation a seat's pieces take: Seat - 1.
constexpr int Facing(int seat) { return seat - 1; }

// The row of the Position that holds the seat's hand.
constexpr int HandRow(int seat) { return 9 + seat; }

// The facing seat: {1, 3} and {2, 4} are the doubles teams.
constexpr int Partner(int seat) { return seat + 2 > kSeats ? seat - 2 : seat + 2; }

// The seat after `seat` clockwise.
constexpr int NextSeat(int seat) { return seat % kSeats + 1; }

// The seat before `seat` clockwise.
constexpr int PreviousSeat(int seat) { return seat == 1 ? kSeats : seat - 1; }

struct Step {
  int dx;
  int dy;
};

// The direction a seat plays in: up, right, down, left on the screen.
constexpr Step ForwardStep(int seat) {
  constexpr Step kForward[kSeats + 1] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kForward[seat];
}

}  // namespace korvani
