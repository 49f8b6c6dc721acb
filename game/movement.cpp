#include "game/movement.h"

#include <bit>

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"
#include "game/seat_lines.h"

namespace korvani {

namespace {

Bitboard BoardTargets(const Game& game, int level, int from_x, int from_y, Bitboard within) {
  const DerivedState& derived = game.Derived[level];
  const int code = game.Board[level].at(from_x, from_y);
  KORVANI_EXPECTS(code != 0 && IsBoardCode(code));
  const int square = SquareMapIndex(from_x, from_y);
  // Nothing lands on its owner's own pieces or on a FallenKing.
  const int own = game.OwnerMap[level].cell[PositionIndex(from_x, from_y)];
  const Bitboard closed = derived.owned[own] | derived.owned[kNoOwner];
  Bitboard reach = kStepReach.of[code][square];
  // A slide runs to the first occupied square, which it may capture; Rooks and Dragons slide along
  // all four lines.
  if (kCodeTraits.of[code].slides) {
    for (int line = 0; line < kLines; ++line) {
      if ((kSquareSets.ray[square][line] & within).Empty()) continue;
      reach |= SlideReach(square, line, derived.occupied);
    }
  }
  return reach.Without(closed) & within;
}

Bitboard DropTargets(const Game& game, int level, Square hand, Bitboard within) {
  const Position& board = game.Board[level];
  const DerivedState& derived = game.Derived[level];
  const int kind = hand.HandKind();
  KORVANI_EXPECTS(kind >= 1 && kind <= Gold && board.at(hand.x, hand.y) > 0);
  // Every empty square.
  const Bitboard empty = within.Without(derived.occupied);
  if (kind != Pawn || empty.Empty()) return empty;
  // A Pawn: not on the seat's last line, and never a second unpromoted Pawn of the same Facing
  // in one line along its forward direction. The seat's Pawns on the board are all under the
  // seat's controller.
  const Seat seat = hand.HandSeat();
  const SeatLines& rules = kSeatLines[seat];
  const int own_pawn = PieceCode(Facing(seat), Pawn);
  Bitboard closed = rules.last_line;
  // Asked about a few squares, only the lines through them are looked at.
  Bitboard lines = kEveryBoardSquare;
  if (!(within == kEveryBoardSquare)) {
    lines = {};
    for (const int square : empty.Without(rules.last_line)) lines |= rules.pawn_line[square];
  }
  for (const int square :
       (derived.owned[OwnerOfSeat(game, seat)] & lines).Without(rules.last_line)) {
    if (board.cell[kSquareSets.cell[square]] == own_pawn) closed |= rules.pawn_line[square];
  }
  return empty.Without(closed);
}

}  // namespace

Bitboard TargetsOf(const Game& game, int level, Square from, Bitboard within) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && OnGrid(from.x, from.y));
  KORVANI_EXPECTS(game.OwnerMapCurrent[level]);
  return from.IsHand() ? DropTargets(game, level, from, within)
                       : BoardTargets(game, level, from.x, from.y, within);
}

void GenerateTargets(Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && OnGrid(from.x, from.y));
  RefreshOwnerMap(game, level);
  SquareMap& targets = game.MoveTargets[level];
  targets.CopyFrom(game.MoveTargets[0]);
  for (const int square : TargetsOf(game, level, from)) targets.cell[square] = 1;
}

Promotion PromotionOption(const Game& game, int level, Square from, Square to) {
  KORVANI_EXPECTS(level >= 0 && level < kLevels && OnBoard(from.x, from.y) && OnBoard(to.x, to.y));
  const int code = game.Board[level].at(from);
  const int kind = KindOf(code);
  if (!CanPromote(kind)) return kCannotPromote;
  // By the direction of the piece's own Facing, whoever controls it now.
  const SeatLines& rules = kSeatLines[SeatOfFacing(FacingOf(code))];
  if (kind == Pawn && rules.last_line.Has(IndexOf(to))) return kMustPromote;
  return rules.promotion_zone.Has(IndexOf(from)) || rules.promotion_zone.Has(IndexOf(to))
             ? kMayPromote
             : kCannotPromote;
}

}  // namespace korvani
