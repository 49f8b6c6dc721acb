#pragma once
// The one walk over the cells a seat controls: its board pieces (those of the seats it has mated
// included) and the kinds in its own hand.

#include "game/bitboard.h"
#include "game/game.h"
#include "game/piece.h"

namespace korvani {

// Calls visit(cell) for each cell the seat controls on `level`, whose derived state must be
// current, in the rules' scan order: column by column (x 1..9), in each its board squares top to
// bottom (y 1..9), then the seat's hand kind of the column's number. This order decides which of
// equal candidates a search keeps and the order of its random draws. Stops and returns true at
// the first cell for which visit returns true.
template <typename Visit>
bool AnyControlledCell(const Game& game, int level, Seat seat, Visit&& visit) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  const Bitboard own = game.Derived[level].owned[seat];
  const Position& board = game.Board[level];
  for (int x = 1; x <= kBoardSize; ++x) {
    for (const int square : own& kSquareSets.column[x]) {
      if (visit(SquareOfIndex(square))) return true;
    }
    if (x <= Gold && board.at(x, HandRow(seat)) > 0 && visit(Square::Hand(seat, x))) return true;
  }
  return false;
}

}  // namespace korvani
