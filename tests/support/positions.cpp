/*
 * Sets up test positions by hand: one through the Fixture, on its chosen level, the others
 * straight into the live grid, Board[1], together with the turn and a ClickPhase of 0.
 */
#include "tests/support/positions.h"

#include "game/piece.h"

namespace korvani::testing {

void ForcedMateOfSeatFour(Fixture& f) {
  f.Put(1, 9, "K1")
      .Put(5, 2, "K3")
      .Put(7, 1, "K4")
      .Put(8, 2, "S1")
      .Put(9, 1, "S3")
      .Hand(1, Gold, 1);
}

void CentrePawnBeforePromotion(Game& game) {
  game.Board[1].at(5, 7) = 0;
  game.Board[1].at(5, 4) = PieceCode(0, Pawn);
  game.PlayerType[1] = kHuman;
  game.GameState = TurnState(kBottomSeat);
  game.ClickPhase = 0;
}

void EveryEscapeChecksThePartner(Game& game, bool partner_pinned) {
  Position& live = game.Board[1];
  live = Position{};
  // PieceCode takes the Facing, one less than the seat's number: 0 here is seat 1, 3 below is seat
  // 4.
  live.at(1, 9) = PieceCode(0, King);
  live.at(1, 8) = PieceCode(0, Pawn);
  live.at(2, 8) = PieceCode(0, Pawn);
  live.at(4, 8) = PieceCode(0, Silver);
  live.at(3, 8) = PieceCode(2, King);
  live.at(1, 1) = PieceCode(1, King);
  live.at(8, 1) = PieceCode(3, King);
  live.at(5, 5) = PieceCode(3, Rook);
  if (partner_pinned) live.at(9, 8) = PieceCode(1, Rook);
  game.GameMode = kDoubles;
  game.GameState = TurnState(kRightSeat);
  game.ClickPhase = 0;
}

}  // namespace korvani::testing
