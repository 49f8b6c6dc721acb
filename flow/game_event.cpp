/*
 * Captures a move's details from the board before it is played; afterwards the origin and
 * destination squares would no longer show the moving and captured pieces.
 */
#include "flow/game_event.h"

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"

namespace korvani {

MoveMade DescribeMove(const Game& game, int level, Seat mover, Move move) {
  const Position& board = game.Board[level];
  MoveMade made;
  made.mover = mover;
  made.move = move;
  if (move.IsDrop()) {
    // A dropped piece takes the dropping seat's Facing, whoever's it once was.
    made.piece = static_cast<int8_t>(PieceCode(Facing(mover), move.from.HandKind()));
    made.promotion = kCannotPromote;
  } else {
    // A promoting move still records the unpromoted code here.
    made.piece = board.at(move.from);
    made.promotion = static_cast<int8_t>(PromotionOption(game, level, move.from, move.to));
  }
  made.captured = board.at(move.to);
  // On an empty destination the lookup is skipped and captured_from stays kNoSeat.
  if (made.captured != 0) made.captured_from = OwnerOfPiece(game, made.captured);
  return made;
}

}  // namespace korvani
