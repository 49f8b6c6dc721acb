#pragma once
// A cell of the Position grid and a move between two of them.

#include <cstdint>

#include "game/seat.h"

namespace korvani {

// A board square (x 1..9, y 1..9) or a hand cell (kind x of the hand in row y 10..13); x = 0 is
// no cell. Two signed bytes, as the match fields keep them.
struct Square {
  int8_t x = 0;
  int8_t y = 0;

  constexpr Square() = default;
  constexpr Square(int sx, int sy) : x(static_cast<int8_t>(sx)), y(static_cast<int8_t>(sy)) {}

  // The hand cell holding the seat's pieces of a kind.
  static constexpr Square Hand(Seat seat, int kind) { return Square(kind, HandRow(seat)); }

  // Whether the cell is in a hand row, so that a move from it is a drop.
  constexpr bool IsHand() const { return y >= kFirstHandRow; }
  // The seat whose hand row holds the cell; meaningful for a hand cell only.
  constexpr Seat HandSeat() const { return SeatOfHandRow(y); }
  // The kind a hand cell counts: its column.
  constexpr int HandKind() const { return x; }

  constexpr bool operator==(const Square&) const = default;
};

// A move or drop: from a board square or hand cell, to a board square; promote 1 promotes, and
// any other value does not.
struct Move {
  Square from;
  Square to;
  int8_t promote = 0;

  constexpr Move() = default;
  constexpr Move(Square f, Square t, int p = 0) : from(f), to(t), promote(static_cast<int8_t>(p)) {}

  constexpr bool IsDrop() const { return from.IsHand(); }
  constexpr bool operator==(const Move&) const = default;
};

}  // namespace korvani
