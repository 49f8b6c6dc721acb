#include "game/movement.h"

#include <bit>

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

void GenerateBoardTargets(Game& game, int level, Square from) {
  const int from_x = from.x;
  const int from_y = from.y;
  const int8_t* owners = game.OwnerMap[level].cell;
  int8_t* targets = game.MoveTargets[level].cell;
  const int code = game.Board[level].at(from_x, from_y);
  KORVANI_EXPECTS(code != 0 && IsBoardCode(code));
  const ReachTable::Moves& moves = kReach.of[code];
  const int square = SquareMapIndex(from_x, from_y);
  const int cell = PositionIndex(from_x, from_y);
  const int own = owners[cell];
  const unsigned on_board = kNeighbourMasks.of[square];
  for (unsigned steps = moves.step_mask & on_board; steps != 0; steps &= steps - 1) {
    const int d = std::countr_zero(steps);
    const int o = owners[cell + kPositionStep[d]];
    if (o != own && o != kNoOwner) targets[square + kSquareMapStep[d]] = 1;
  }
  for (unsigned slides = moves.slide_mask & on_board; slides != 0; slides &= slides - 1) {
    const int d = std::countr_zero(slides);
    const int length = kRayLengths.length[square][d];
    int s = square;
    int c = cell;
    for (int k = 0; k < length; ++k) {
      s += kSquareMapStep[d];
      c += kPositionStep[d];
      const int o = owners[c];
      if (o == own || o == kNoOwner) break;
      targets[s] = 1;
      if (o != 0) break;  // a capture ends the slide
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

void PatchOwnerMap(Game& game, int level, Seat seat, Move move, int taken) {
  const int from_x = move.from.x;
  const int from_y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  const Position& board = game.Board[level];
  Position& owners = game.OwnerMap[level];
  // The captured kind now has a count in the seat's hand row.
  if (taken > 0) owners.at(Square::Hand(seat, HandKindOf(KindOf(taken)))) = seat;
  if (!move.IsDrop()) {
    // A piece keeps its Facing when it moves or promotes, so it keeps its owner.
    owners.at(to_x, to_y) = owners.at(from_x, from_y);
    owners.at(from_x, from_y) = 0;
  } else {
    if (board.at(from_x, from_y) == 0) owners.at(from_x, from_y) = 0;
    // A drop is never a FallenKing, so its owner is its Facing's.
    owners.at(to_x, to_y) = OwnerOfPiece(game, board.at(to_x, to_y));
  }
  game.OwnerMapCurrent.Set(level, true);
}

PlayedMove PlayInPlace(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level]);
  const int from_x = move.from.x;
  const int from_y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  const int8_t* board = game.Board[level].cell;
  const int8_t* owners = game.OwnerMap[level].cell;
  PlayedMove played;
  played.level = level;
  played.from = (from_x - 1) * 13 + (from_y - 1);
  played.to = (to_x - 1) * 13 + (to_y - 1);
  played.from_code = board[played.from];
  played.to_code = board[played.to];
  played.from_owner = owners[played.from];
  played.to_owner = owners[played.to];
  played.hand = -1;
  const int taken = played.to_code;
  if (taken > 0) {
    played.hand = (HandKindOf(KindOf(taken)) - 1) * 13 + (HandRow(seat) - 1);
    played.hand_count = board[played.hand];
    played.hand_owner = owners[played.hand];
  }
  ApplyMove(game, level, seat, move);
  PatchOwnerMap(game, level, seat, move, taken);
  return played;
}

void TakeBack(Game& game, const PlayedMove& played) {
  int8_t* board = game.Board[played.level].cell;
  int8_t* owners = game.OwnerMap[played.level].cell;
  if (played.hand >= 0) {
    board[played.hand] = played.hand_count;
    owners[played.hand] = played.hand_owner;
  }
  board[played.to] = played.to_code;
  owners[played.to] = played.to_owner;
  board[played.from] = played.from_code;
  owners[played.from] = played.from_owner;
  game.OwnerMapCurrent.Set(played.level, true);
}

void PlayOnNextLevel(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(level >= 1 && level + 1 < kLevels);
  const int next = level + 1;
  const int taken = game.Board[level].at(move.to);
  CopyLevel(game, level, next);
  ApplyMove(game, next, seat, move);
  if (game.OwnerMapCurrent[level]) PatchOwnerMap(game, next, seat, move, taken);
}

}  // namespace korvani
