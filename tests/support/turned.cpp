/*
 * Turns seats, squares, moves and whole positions by quarter turns, so that a case written for one
 * seat can be replayed for the others. TurnGame builds on the small Turned functions, and
 * TurnedText wraps it between reading and writing the notation.
 */
#include "tests/support/turned.h"

#include <gtest/gtest.h>

#include "game/notation.h"
#include "game/piece.h"
#include "game/setup.h"

namespace korvani::testing {

Seat Turned(Seat seat, int quarters) {
  // Seat 0 passes unchanged, which keeps an unmated seat unmated and an empty place empty in
  // TurnGame.
  if (!IsSeat(seat)) return seat;
  // Seats count from 1, the remainder from 0: seat 4 turned once gives (4 - 1 + 1) % 4 + 1 = 1.
  return static_cast<Seat>((seat - 1 + quarters) % kSeats + 1);
}

Square Turned(Square cell, int quarters) {
  if (cell.x == 0) return cell;
  if (cell.IsHand()) return Square::Hand(Turned(cell.HandSeat(), quarters), cell.HandKind());
  // One quarter takes (5, 9) to (1, 5), the next to (5, 1).
  for (int q = 0; q < quarters; ++q) cell = Square(10 - cell.y, cell.x);
  return cell;
}

Move Turned(Move move, int quarters) {
  return Move(Turned(move.from, quarters), Turned(move.to, quarters), move.promote);
}

void TurnGame(Game& game, int level, int quarters) {
  const Position before = game.Board[level];
  Position& board = game.Board[level];
  board = Position{};
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int code = before.at(x, y);
      if (code == 0) continue;
      const Square to = Turned(Square(x, y), quarters);
      // Facings count from 0, unlike seats, so the remainder needs no shift.
      board.set(to.x, to.y, PieceCode((FacingOf(code) + quarters) % kSeats, KindOf(code)));
    }
  }
  for (const Seat seat : kAllSeats) {
    for (int kind = Pawn; kind <= Gold; ++kind) {
      const Square to = Turned(Square::Hand(seat, kind), quarters);
      board.set(to.x, to.y, before.at(Square::Hand(seat, kind)));
    }
  }
  MarkLevelChanged(game, level);

  // Both the victim's index and the mater stored there turn. The separate array keeps entries not
  // yet read from being overwritten.
  Seat mated_by[kSeats + 1] = {};
  for (const Seat seat : kAllSeats)
    mated_by[Turned(seat, quarters)] = Turned(game.MatedBy[seat], quarters);
  for (const Seat seat : kAllSeats) game.MatedBy[seat] = mated_by[seat];
  for (int place = 1; place <= kSeats; ++place) {
    game.Standing[place] = Turned(game.Standing[place], quarters);
  }
  // Owners depend on the mates as well as the board, so the maps are dropped once both have
  // turned.
  ForgetOwnerMaps(game);
  if (game.InPlay()) game.GameState = TurnState(Turned(game.SeatToMove(), quarters));
}

std::string TurnedText(std::string_view text, int quarters) {
  Game game;
  InitTables(game);
  if (const auto error = ReadPosition(text, game)) {
    ADD_FAILURE() << "the position to turn does not read: " << error->Describe() << "\n  " << text;
    return std::string(text);
  }
  TurnGame(game, 1, quarters);
  return PositionText(game);
}

}  // namespace korvani::testing
