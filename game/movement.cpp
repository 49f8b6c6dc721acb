#include "game/movement.h"

#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

void GenerateBoardTargets(Game& game, int level, Square from) {
  const int from_x = from.x;
  const int from_y = from.y;
  const Position& owners = game.OwnerMap[level];
  SquareMap& targets = game.MoveTargets[level];
  const int code = game.Board[level].at(from_x, from_y);
  KORVANI_EXPECTS(code != 0 && IsBoardCode(code));
  const int own = owners.at(from_x, from_y);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int p = MovePattern(code, dx, dy);
      if (p == 0 || !OnBoard(from_x + dx, from_y + dy)) continue;
      if (p == 1) {
        const int o = owners.at(from_x + dx, from_y + dy);
        if (o != own && o != kNoOwner) targets.at(from_x + dx, from_y + dy) = 1;
        continue;
      }
      for (int k = 1; k <= 8; ++k) {
        const int x = from_x + k * dx;
        const int y = from_y + k * dy;
        if (!OnBoard(x, y)) break;
        const int o = owners.at(x, y);
        if (o == own || o == kNoOwner) break;
        targets.at(x, y) = 1;
        if (o != 0) break;  // a capture ends the slide
      }
    }
  }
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

void GenerateDropTargets(Game& game, int level, Square hand) {
  const Position& board = game.Board[level];
  SquareMap& targets = game.MoveTargets[level];
  const int kind = hand.HandKind();
  KORVANI_EXPECTS(kind >= 1 && kind <= 5 && board.at(hand.x, hand.y) > 0);
  // Every empty square.
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (board.at(x, y) == 0) targets.at(x, y) = 1;
    }
  }
  if (kind != Pawn) return;
  // A Pawn: not on the last line, and never a second unpromoted Pawn of the same Facing
  // in one line.
  const Seat seat = hand.HandSeat();
  const PawnDropRule rule = kPawnDropRule[seat];
  const int own_pawn = PieceCode(Facing(seat), Pawn);
  for (int line = 1; line <= 9; ++line) {
    // (line, along) is (x, y) for columns, (y, x) for rows.
    auto square = [&](int along) -> int8_t& {
      return rule.lines_are_columns ? targets.at(line, along) : targets.at(along, line);
    };
    auto code_at = [&](int along) {
      return rule.lines_are_columns ? board.at(line, along) : board.at(along, line);
    };
    square(rule.last_line) = 0;
    bool has_pawn = false;
    for (int along = 1; along <= 9; ++along) {
      if (along != rule.last_line && code_at(along) == own_pawn) has_pawn = true;
    }
    if (!has_pawn) continue;
    for (int along = 1; along <= 9; ++along) {
      if (along != rule.last_line) square(along) = 0;
    }
  }
}

}  // namespace

void GenerateTargets(Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  KORVANI_EXPECTS(from.x >= 1 && from.x <= 9 && from.y >= 1 && from.y <= 13);
  game.MoveTargets[level].CopyFrom(game.MoveTargets[0]);
  if (from.IsHand()) {
    GenerateDropTargets(game, level, from);
  } else {
    GenerateBoardTargets(game, level, from);
  }
}

int PromotionOption(const Game& game, int level, Square from, Square to) {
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
      last_line = to_x == 9;
      break;
    case 2:
      in_zone = from_y >= 7 || to_y >= 7;
      last_line = to_y == 9;
      break;
    default:
      in_zone = from_x <= 3 || to_x <= 3;
      last_line = to_x == 1;
      break;
  }
  if (kind == Pawn && last_line) return kMustPromote;
  return in_zone ? kMayPromote : kCannotPromote;
}

}  // namespace korvani
