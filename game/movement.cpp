#include "game/movement.h"

#include <bit>

#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The line of the bitboard tables (game/bitboard.h) that each of the eight directions runs
// along, or -1 for a diagonal; only Rooks and Dragons slide, and only along lines.
constexpr int kLineOfDirection[kDirections] = {-1, 1, -1, 0, 3, -1, 2, -1};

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

// Rewrites the cells of OwnerMap[level] that the move, just applied by ApplyMove, changed; the
// move's target held `taken` before. Exactly what BuildOwnerMap would make of them.
void PatchOwnerCells(Game& game, int level, Seat seat, Move move, int taken) {
  const Position& board = game.Board[level];
  Position& owners = game.OwnerMap[level];
  // The captured kind now has a count in the seat's hand row.
  if (taken > 0) owners.at(Square::Hand(seat, HandKindOf(KindOf(taken)))) = seat;
  if (!move.IsDrop()) {
    // A piece keeps its Facing when it moves or promotes, so it keeps its owner.
    owners.at(move.to) = owners.at(move.from);
    owners.at(move.from) = 0;
  } else {
    if (board.at(move.from) == 0) owners.at(move.from) = 0;
    // A drop is never a FallenKing, so its owner is its Facing's.
    owners.at(move.to) = OwnerOfPiece(game, board.at(move.to));
  }
}

// Flips the change into the derived state: `sign` 1 plays it, -1 takes it back (the bits flip
// back, the material returns).
void Apply(DerivedState& derived, const DerivedChange& change, int sign) {
  derived.owned[change.owner] ^= change.owner_squares;
  derived.owned[change.taken_owner] ^= change.taken_square;
  derived.occupied ^= change.occupied;
  derived.sliders ^= change.sliders;
  derived.material[change.owner] += sign * change.owner_gain;
  derived.material[change.taken_owner] -= sign * change.taken_loss;
  derived.material[change.hand_seat] += sign * change.hand_gain;
  derived.checks_known = 0;
  if (change.king_seats == 0) return;
  // A King moved, arrived or was taken: the rules' find of its seat is looked for again.
  for (int i = 0; i < 3; ++i) derived.kings[change.king_seat[i]] ^= change.king_square[i];
  for (const Seat seat : kAllSeats) {
    if ((change.king_seats >> seat) & 1) {
      derived.king[seat] = static_cast<int8_t>(RulesKingIndex(derived.kings[seat]));
    }
  }
}

}  // namespace

DerivedChange ChangeOfMove(const Game& game, int level, Seat seat, Move move) {
  const Position& board = game.Board[level];
  const Position& owners = game.OwnerMap[level];
  DerivedChange change{};
  const Bitboard to = kSquareSets.bit[IndexOf(move.to)];
  Bitboard from;
  int moved = 0;
  int arrived = 0;
  if (move.IsDrop()) {
    const int kind = move.from.HandKind();
    arrived = PieceCode(Facing(seat), kind);
    change.owner = static_cast<int8_t>(OwnerOfPiece(game, arrived));
    change.owner_squares = to;
    change.hand_seat = move.from.HandSeat();
    change.hand_gain = static_cast<int16_t>(-(PieceValue[kind] + kHandBonus));
  } else {
    from = kSquareSets.bit[IndexOf(move.from)];
    moved = board.at(move.from);
    arrived = moved + (move.promote == 1 ? kPromotionStep : 0);
    change.owner = owners.at(move.from);
    change.owner_squares = from | to;
    change.occupied = from;
    if (kCodeTraits.of[moved].slides) change.sliders = from;
  }
  change.owner_gain =
      static_cast<int16_t>(kCodeTraits.of[arrived].value - kCodeTraits.of[moved].value);
  if (kCodeTraits.of[arrived].slides) change.sliders ^= to;
  const int taken = board.at(move.to);
  if (taken > 0) {
    // The captured piece leaves the board and enters the seat's hand unpromoted.
    change.taken_owner = owners.at(move.to);
    change.taken_square = to;
    change.taken_loss = kCodeTraits.of[taken].value;
    if (kCodeTraits.of[taken].slides) change.sliders ^= to;
    change.hand_seat = seat;
    change.hand_gain = static_cast<int16_t>(PieceValue[HandKindOf(KindOf(taken))] + kHandBonus);
  } else {
    change.occupied ^= to;
  }
  // The Kings among the piece that left, the piece that arrived and the piece taken.
  const int codes[3] = {moved, arrived, taken};
  const Bitboard squares[3] = {from, to, to};
  for (int i = 0; i < 3; ++i) {
    const int king_of = kCodeTraits.of[codes[i]].king_of;
    if (king_of == kNoSeat) continue;
    change.king_seat[i] = static_cast<int8_t>(king_of);
    change.king_square[i] = squares[i];
    change.king_seats = static_cast<uint8_t>(change.king_seats | (1 << king_of));
  }
  return change;
}

PlayedMove PlayInPlace(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level]);
  const int8_t* board = game.Board[level].cell;
  const int8_t* owners = game.OwnerMap[level].cell;
  PlayedMove played;
  played.level = level;
  played.from = PositionIndex(move.from.x, move.from.y);
  played.to = PositionIndex(move.to.x, move.to.y);
  played.from_code = board[played.from];
  played.to_code = board[played.to];
  played.from_owner = owners[played.from];
  played.to_owner = owners[played.to];
  played.hand = -1;
  const int taken = played.to_code;
  if (taken > 0) {
    played.hand = PositionIndex(HandKindOf(KindOf(taken)), HandRow(seat));
    played.hand_count = board[played.hand];
    played.hand_owner = owners[played.hand];
  }
  DerivedState& derived = game.Derived[level];
  played.change = ChangeOfMove(game, level, seat, move);
  played.checks_known = derived.checks_known;
  played.checks = derived.checks;
  ApplyMove(game, level, seat, move);
  PatchOwnerCells(game, level, seat, move, taken);
  Apply(derived, played.change, 1);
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
  const int taken = game.Board[level].at(move.to);
  const bool current = game.OwnerMapCurrent[level];
  DerivedChange change{};
  if (current) change = ChangeOfMove(game, level, seat, move);
  CopyLevel(game, level, next);
  ApplyMove(game, next, seat, move);
  if (!current) return;
  PatchOwnerCells(game, next, seat, move, taken);
  Apply(game.Derived[next], change, 1);
  game.OwnerMapCurrent.Set(next, true);
}

}  // namespace korvani
