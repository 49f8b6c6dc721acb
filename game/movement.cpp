#include "game/movement.h"

#include <bit>

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

Bitboard BoardTargets(const Game& game, int level, int from_x, int from_y, Bitboard within) {
  const DerivedState& derived = game.Derived[level];
  const int code = game.Board[level].at(from_x, from_y);
  KORVANI_EXPECTS(code != 0 && IsBoardCode(code));
  const ReachTable::Moves& moves = kReach.of[code];
  const int square = SquareMapIndex(from_x, from_y);
  // Nothing lands on its owner's own pieces or on a FallenKing.
  const int own = game.OwnerMap[level].cell[PositionIndex(from_x, from_y)];
  const Bitboard closed = derived.owned[own] | derived.owned[kNoOwner];
  Bitboard reach;
  const unsigned on_board = kNeighbourMasks.of[square];
  for (unsigned steps = moves.step_mask & on_board; steps != 0; steps &= steps - 1) {
    reach |= kSquareSets.bit[square + kSquareMapStep[std::countr_zero(steps)]];
  }
  // A slide runs to the first occupied square, which it may capture.
  for (unsigned slides = moves.slide_mask; slides != 0; slides &= slides - 1) {
    const int line = kLineOfDirection[std::countr_zero(slides)];
    const Bitboard ray = kSquareSets.ray[square][line];
    if ((ray & within).Empty()) continue;
    const int stop = NearestOnLine(square, line, derived.occupied);
    reach |= stop < 0 ? ray : ray.Without(kSquareSets.ray[stop][line]);
  }
  return reach.Without(closed) & within;
}

// The last line a dropped Pawn may not stand on, and the lines the two-pawn rule examines, for
// each seat: lines run parallel to the seat's forward direction.
struct PawnDropRule {
  bool lines_are_columns;  // seats 1 and 3 examine columns, seats 2 and 4 rows
  int last_line;           // the row (columns case) or column (rows case) left unmarked
};

constexpr PawnDropRule kPawnDropRule[5] = {
    {true, 0}, {true, 1}, {false, 9}, {true, 9}, {false, 1},
};

Bitboard DropTargets(const Game& game, int level, Square hand, Bitboard within) {
  const Position& board = game.Board[level];
  const DerivedState& derived = game.Derived[level];
  const int kind = hand.HandKind();
  KORVANI_EXPECTS(kind >= 1 && kind <= Gold && board.at(hand.x, hand.y) > 0);
  // Every empty square.
  const Bitboard empty = within.Without(derived.occupied);
  if (kind != Pawn || empty.Empty()) return empty;
  // A Pawn: not on the last line, and never a second unpromoted Pawn of the same Facing in one
  // line. The seat's Pawns on the board are all under the seat's controller.
  const Seat seat = hand.HandSeat();
  const PawnDropRule rule = kPawnDropRule[seat];
  const int own_pawn = PieceCode(Facing(seat), Pawn);
  const Bitboard last_line =
      rule.lines_are_columns ? kSquareSets.row[rule.last_line] : kSquareSets.column[rule.last_line];
  Bitboard closed = last_line;
  // Asked about a few squares, only the lines through them are looked at.
  Bitboard lines = kEveryBoardSquare;
  if (!(within == kEveryBoardSquare)) {
    lines = {};
    for (const int square : empty.Without(last_line)) {
      const Square at = SquareOfIndex(square);
      lines |= rule.lines_are_columns ? kSquareSets.column[at.x] : kSquareSets.row[at.y];
    }
  }
  for (const int square : (derived.owned[OwnerOfSeat(game, seat)] & lines).Without(last_line)) {
    const Square at = SquareOfIndex(square);
    if (board.at(at) != own_pawn) continue;
    closed |= rule.lines_are_columns ? kSquareSets.column[at.x] : kSquareSets.row[at.y];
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
  const int from_x = from.x;
  const int from_y = from.y;
  const int to_x = to.x;
  const int to_y = to.y;
  KORVANI_EXPECTS(level >= 0 && level < kLevels && OnBoard(from_x, from_y) && OnBoard(to_x, to_y));
  const int v = game.Board[level].at(from_x, from_y);
  const int kind = KindOf(v);
  if (kind != Pawn && kind != Silver && kind != Rook) return kCannotPromote;
  bool in_zone = false;
  bool last_line = false;
  switch (FacingOf(v)) {
    case 0:
      in_zone = from_y <= 3 || to_y <= 3;
      last_line = to_y == 1;
      break;
    case 1:
      in_zone = from_x >= 7 || to_x >= 7;
      last_line = to_x == kBoardSize;
      break;
    case 2:
      in_zone = from_y >= 7 || to_y >= 7;
      last_line = to_y == kBoardSize;
      break;
    default:
      in_zone = from_x <= 3 || to_x <= 3;
      last_line = to_x == 1;
      break;
  }
  if (kind == Pawn && last_line) return kMustPromote;
  return in_zone ? kMayPromote : kCannotPromote;
}

void PlayOnNextLevel(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(level >= 1 && level + 1 < kLevels);
  const int next = level + 1;
  if (!game.OwnerMapCurrent[level]) {
    CopyLevel(game, level, next);
    ApplyMove(game, next, seat, move);
    return;
  }
  // The move played in place on the copy: the same cells and changes.
  CopyLevel(game, level, next);
  PlayInPlace(game, next, seat, move);
}

}  // namespace korvani
