#pragma once
// What the rules say by the direction a seat plays in, as sets of board squares: its promotion
// zone, its last line and the lines along which it may not hold two Pawns. Each is derived from
// the seat's forward step and the board's size, so the four seats differ only by that step.

#include "game/bitboard.h"
#include "game/position.h"
#include "game/seat.h"

namespace korvani {

// The promotion zone is this many lines deep, counted from the seat's far edge.
inline constexpr int kPromotionZoneDepth = 3;

struct SeatLines {
  // The squares fewer than kPromotionZoneDepth forward steps from falling off the board: a Pawn,
  // Silver or Rook moving from or to one may promote.
  Bitboard promotion_zone;
  // The squares with no forward step left: a Pawn arriving there must promote, and no Pawn may
  // be dropped there.
  Bitboard last_line;
  // For each square, the line through it along the forward direction (its column for a seat
  // playing up or down the screen, its row for one playing across): a Pawn may not be dropped on
  // a line that holds an unpromoted Pawn of the seat's Facing.
  Bitboard pawn_line[kBoardSquares];
};

constexpr SeatLines DeriveSeatLines(Seat seat) {
  const Step forward = ForwardStep(seat);
  // Whether `steps` forward steps from (x, y) stay on the board.
  auto ahead_on_board = [&](int x, int y, int steps) {
    return OnBoard(x + steps * forward.dx, y + steps * forward.dy);
  };
  SeatLines lines{};
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const int square = SquareMapIndex(x, y);
      if (!ahead_on_board(x, y, kPromotionZoneDepth)) lines.promotion_zone |= Bitboard::Of(square);
      if (!ahead_on_board(x, y, 1)) lines.last_line |= Bitboard::Of(square);
      for (int k = -kBoardSize; k <= kBoardSize; ++k) {
        if (ahead_on_board(x, y, k)) {
          lines.pawn_line[square] |=
              Bitboard::Of(SquareMapIndex(x + k * forward.dx, y + k * forward.dy));
        }
      }
    }
  }
  return lines;
}

// Indexed by Seat; entry 0 unused.
inline constexpr SeatLines kSeatLines[kSeatIndices] = {
    {},
    DeriveSeatLines(kBottomSeat),
    DeriveSeatLines(kLeftSeat),
    DeriveSeatLines(kTopSeat),
    DeriveSeatLines(kRightSeat),
};

}  // namespace korvani
