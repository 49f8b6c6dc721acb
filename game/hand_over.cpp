/*
 * Carries out a mate as two edits of the board, the King's code and the hand counts, then records
 * the mater in MatedBy. The edits write cells directly, so each marks its own level stale, while
 * the change of MatedBy makes every level stale.
 */
#include "game/hand_over.h"

#include "game/piece.h"

namespace korvani {

void TurnKingFaceDown(Game& game, int level, Seat seat) {
  // The seat's King, the first in each column, becomes a FallenKing of the same Facing.
  Position& board = game.Board[level];
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      if (board.at(x, y) == KingCode(seat)) {
        // Adding the step changes the kind and keeps the Facing: seat 1's King, code 4, becomes 9.
        board.set(x, y, board.at(x, y) + kPromotionStep);
        break;
      }
    }
  }
  MarkLevelChanged(game, level);
}

void TransferHand(Game& game, int level, Victim victim, Attacker captor) {
  Position& board = game.Board[level];
  for (int kind = Pawn; kind <= Gold; ++kind) {
    const Square from = Square::Hand(victim.seat, kind);
    const Square to = Square::Hand(captor.seat, kind);
    // Added, not overwritten: 2 Pawns held and 3 handed over make 5, so no piece is lost from the
    // total.
    board.set(to.x, to.y, board.at(to) + board.at(from));
    board.at(from) = 0;
  }
  MarkLevelChanged(game, level);
}

void HandOverOnBoard(Game& game, int level, Victim victim, Attacker mater) {
  TurnKingFaceDown(game, level, victim.seat);
  TransferHand(game, level, victim, mater);
}

void HandOver(Game& game, int level, Victim victim, Attacker mater) {
  HandOverOnBoard(game, level, victim, mater);
  game.MatedBy[victim.seat] = mater.seat;
  ForgetOwnerMaps(game);
}

}  // namespace korvani
