#include "game/movement.h"

#include <bit>

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

Bitboard BoardTargets(const Game& game, int level, int from_x, int from_y) {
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
    const int stop = NearestOnLine(square, line, derived.occupied);
    reach |= stop < 0 ? ray : ray.Without(kSquareSets.ray[stop][line]);
  }
  return reach.Without(closed);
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

Bitboard DropTargets(const Game& game, int level, Square hand) {
  const Position& board = game.Board[level];
  const DerivedState& derived = game.Derived[level];
  const int kind = hand.HandKind();
  KORVANI_EXPECTS(kind >= 1 && kind <= Gold && board.at(hand.x, hand.y) > 0);
  // Every empty square.
  const Bitboard empty = kEveryBoardSquare.Without(derived.occupied);
  if (kind != Pawn) return empty;
  // A Pawn: not on the last line, and never a second unpromoted Pawn of the same Facing in one
  // line. The seat's Pawns on the board are all under the seat's controller.
  const Seat seat = hand.HandSeat();
  const PawnDropRule rule = kPawnDropRule[seat];
  const int own_pawn = PieceCode(Facing(seat), Pawn);
  const Bitboard last_line =
      rule.lines_are_columns ? kSquareSets.row[rule.last_line] : kSquareSets.column[rule.last_line];
  Bitboard closed = last_line;
  for (const int square : derived.owned[OwnerOfSeat(game, seat)].Without(last_line)) {
    const Square at = SquareOfIndex(square);
    if (board.at(at) != own_pawn) continue;
    closed |= rule.lines_are_columns ? kSquareSets.column[at.x] : kSquareSets.row[at.y];
  }
  return empty.Without(closed);
}

}  // namespace

Bitboard TargetsOf(const Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && OnGrid(from.x, from.y));
  KORVANI_EXPECTS(game.OwnerMapCurrent[level]);
  return from.IsHand() ? DropTargets(game, level, from) : BoardTargets(game, level, from.x, from.y);
}

void GenerateTargets(Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && OnGrid(from.x, from.y));
  RefreshOwnerMap(game, level);
  SquareMap& targets = game.MoveTargets[level];
  targets.CopyFrom(game.MoveTargets[0]);
  for (const int square : TargetsOf(game, level, from)) targets.cell[square] = 1;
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

namespace {

// Flips the change into the derived state: `sign` 1 plays it, -1 takes it back (the bits flip
// back, the material returns).
void Apply(DerivedState& derived, const DerivedChange& change, int sign) {
  const Bitboard both = change.from | change.to;
  derived.owned[change.owner] ^= both;
  if (change.taken_owner != 0) {
    derived.owned[change.taken_owner] ^= change.to;
    derived.occupied ^= change.from;
    derived.material[change.taken_owner] -= sign * change.taken_loss;
  } else {
    derived.occupied ^= both;
  }
  derived.sliders ^= change.sliders;
  derived.material[change.owner] += sign * change.owner_gain;
  derived.material[change.hand_seat] += sign * change.hand_gain;
  derived.checks_known = 0;
  if ((change.king_left | change.king_arrived | change.king_taken) == 0) return;
  // A King moved, arrived or was taken: the rules' find of its seat is looked for again.
  auto flip_king = [&](int seat, Bitboard square) {
    if (seat == kNoSeat) return;
    derived.kings[seat] ^= square;
    derived.king[seat] = static_cast<int8_t>(RulesKingIndex(derived.kings[seat]));
  };
  flip_king(change.king_left, change.from);
  flip_king(change.king_arrived, change.to);
  flip_king(change.king_taken, change.to);
}

}  // namespace

PlayedMove PlayInPlace(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && game.OwnerMapCurrent[level]);
  int8_t* board = game.Board[level].cell;
  int8_t* owners = game.OwnerMap[level].cell;
  DerivedState& derived = game.Derived[level];
  const bool drop = move.IsDrop();
  const int from = PositionIndex(move.from.x, move.from.y);
  const int to = PositionIndex(move.to.x, move.to.y);
  const int moved = board[from];  // for a drop, the count in hand
  const int taken = board[to];
  KORVANI_EXPECTS(taken >= 0 && KindOf(taken) != FallenKing && moved > 0);
  const int arrived = drop ? PieceCode(Facing(seat), move.from.HandKind())
                           : moved + (move.promote == 1 ? kPromotionStep : 0);
  PlayedMove played;
  played.level = static_cast<int8_t>(level);
  played.from = static_cast<int8_t>(from);
  played.to = static_cast<int8_t>(to);
  played.hand = -1;
  played.from_code = static_cast<int8_t>(moved);
  played.to_code = static_cast<int8_t>(taken);
  played.from_owner = owners[from];
  played.to_owner = owners[to];
  played.checks_known = derived.checks_known;
  played.checks = derived.checks;

  // What the move changes in the derived state.
  DerivedChange& change = played.change;
  const CodeTraits& arriving = kCodeTraits.of[arrived];
  change.to = kSquareSets.bit[SquareMapIndex(move.to.x, move.to.y)];
  change.sliders = arriving.slides ? change.to : Bitboard{};
  change.king_arrived = arriving.king_of;
  if (drop) {
    const int kind = move.from.HandKind();
    change.from = {};
    change.owner = static_cast<int8_t>(OwnerOfSeat(game, seat));
    change.owner_gain = arriving.value;
    change.hand_seat = move.from.HandSeat();
    change.hand_gain = static_cast<int16_t>(-(PieceValue[kind] + kHandBonus));
    change.king_left = kNoSeat;
  } else {
    const CodeTraits& leaving = kCodeTraits.of[moved];
    change.from = kSquareSets.bit[SquareMapIndex(move.from.x, move.from.y)];
    if (leaving.slides) change.sliders ^= change.from;
    change.owner = owners[from];
    change.owner_gain = static_cast<int16_t>(arriving.value - leaving.value);
    change.hand_seat = kNoSeat;
    change.hand_gain = 0;
    change.king_left = leaving.king_of;
  }
  if (taken > 0) {
    // The captured piece leaves the board and enters the seat's hand unpromoted.
    const CodeTraits& captured = kCodeTraits.of[taken];
    change.taken_owner = owners[to];
    change.taken_loss = captured.value;
    if (captured.slides) change.sliders ^= change.to;
    change.hand_seat = seat;
    change.hand_gain = static_cast<int16_t>(PieceValue[captured.hand_kind] + kHandBonus);
    change.king_taken = captured.king_of;
    played.hand = static_cast<int8_t>(HandCellOfCapture(seat, taken));
    played.hand_count = board[played.hand];
    played.hand_owner = owners[played.hand];
  } else {
    change.taken_owner = 0;
    change.taken_loss = 0;
    change.king_taken = kNoSeat;
  }

  WriteMove(board, seat, move, from, to, played.hand);
  // The owners of the cells the move changed, as BuildOwnerMap would make them: a piece keeps
  // its owner when it moves or promotes, a drop takes its Facing's (never a FallenKing's), and
  // the captured kind now has a count in the seat's hand row.
  owners[to] = change.owner;
  if (board[from] == 0) owners[from] = 0;
  if (played.hand >= 0) owners[played.hand] = seat;
  Apply(derived, change, 1);
  game.OwnerMapCurrent.Set(level, true);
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
  DerivedState& derived = game.Derived[played.level];
  Apply(derived, played.change, -1);
  derived.checks_known = played.checks_known;
  derived.checks = played.checks;
  game.OwnerMapCurrent.Set(played.level, true);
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
