#pragma once
// How pieces move: the reach of a piece or hand kind (by the movement table, game/move_pattern.h),
// promotion, and the one way a move or drop is played on a level.

#include <cstdint>

#include "game/bitboard.h"
#include "game/game.h"
#include "game/move_pattern.h"
#include "game/owner_map.h"
#include "game/piece.h"

namespace korvani {

// What the rules allow a board move: it cannot promote, it must, or the mover may choose.
enum Promotion : int8_t {
  kCannotPromote = 0,
  kMustPromote = 1,
  kMayPromote = 2,
};

// The squares the piece on the board square `from`, or the hand kind of the hand cell `from`,
// may go to, of those in `within`. Pseudo-legal: check is the callers' business. The level's
// derived state must be current.
Bitboard TargetsOf(const Game& game, int level, Square from, Bitboard within = kEveryBoardSquare);

// Fills MoveTargets[level] with TargetsOf, for the move entry and whoever shows the reach;
// rebuilds the level's OwnerMap first when it is stale, so it takes the Game mutable.
void GenerateTargets(Game& game, int level, Square from);

// 0 cannot, 1 must, 2 may promote, for a board move; asked before the move is applied.
Promotion PromotionOption(const Game& game, int level, Square from, Square to);

// The code a move or drop of the seat leaves on its target, `moved` being the code on its source
// (unused for a drop): a board move keeps the piece's code, promoted when promote is 1 (any other
// value does not promote); a drop takes the dropping seat's Facing, whoever's piece it once was.
constexpr int ArrivingCode(int moved, Seat seat, Move move) {
  if (move.IsDrop()) return PieceCode(Facing(seat), move.from.HandKind());
  return moved + (move.promote == 1 ? kPromotionStep : 0);
}
// The same, for a move not yet played on `board`.
inline int ArrivingCode(const Position& board, Seat seat, Move move) {
  return ArrivingCode(move.IsDrop() ? 0 : int{board.at(move.from)}, seat, move);
}

// The hand cell of the seat that a capture of `taken` fills: its kind, unpromoted.
inline int HandCellOfCapture(Seat seat, int taken) {
  return PositionIndex(kCodeTraits.of[taken].hand_kind, HandRow(seat));
}

// What a move changes in the derived state of a level (game/derived_state.h): the bits it flips
// and the material it moves, worked out before the move from the level's cells. Flipping the same
// bits again and returning the material takes the move back.
struct DerivedChange {
  Bitboard from;       // the source square; empty for a drop
  Bitboard to;         // the target square
  Bitboard sliders;    // flipped in sliders
  int8_t owner;        // who controls the piece that moves or is dropped
  int8_t taken_owner;  // who controlled the captured piece; 0 for none
  int8_t hand_seat;    // whose hand gains a capture or gives a drop; 0 for neither
  // The seat whose King code left the source, arrived on the target or was taken there; 0 for
  // none. Each such seat's King find is looked for again.
  int8_t king_left, king_arrived, king_taken;
  int16_t owner_gain;  // the value promotion adds to the piece, or a drop's value on the board
  int16_t taken_loss;  // the captured piece's value
  int16_t hand_gain;   // what the hand gains (a capture) or loses (a drop, negative)
};

// A move played in place on a level, with the cells it overwrote (its source, its target and,
// for a capture, a hand cell, on the Board and the OwnerMap) and its change to the derived state,
// kept for TakeBack.
struct PlayedMove {
  int8_t level;
  int8_t from, to, hand;  // Position indices; hand -1 when nothing was captured
  int8_t from_code, to_code, hand_count;
  int8_t from_owner, to_owner, hand_owner;
  uint8_t checks_known, checks;  // what the level knew of the checks before the move
  DerivedChange change;
};

// Flips the change into the derived state: `sign` 1 plays it, -1 takes it back (the bits flip
// back, the material returns).
inline void ApplyChange(DerivedState& derived, const DerivedChange& change, int sign) {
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
  derived.check_info_known = 0;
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

// What the move or drop of the seat, not yet played on a level whose derived state is current,
// would change in that state: worked out from the level's cells alone, so a caller may weigh a
// move without playing it. `moved` and `taken` are the codes on the move's source (for a drop,
// the count in hand) and target.
inline DerivedChange ChangeOf(const Game& game, int level, Seat seat, Move move, int moved,
                              int taken) {
  const int8_t* owners = game.OwnerMap[level].cell;
  const int arrived = ArrivingCode(moved, seat, move);
  DerivedChange change;
  const CodeTraits& arriving = kCodeTraits.of[arrived];
  change.to = kSquareSets.bit[SquareMapIndex(move.to.x, move.to.y)];
  change.sliders = arriving.slides ? change.to : Bitboard{};
  change.king_arrived = arriving.king_of;
  if (move.IsDrop()) {
    const int kind = move.from.HandKind();
    change.from = {};
    change.owner = static_cast<int8_t>(OwnerOfSeat(game, seat));
    change.owner_gain = arriving.value;
    change.hand_seat = move.from.HandSeat();
    change.hand_gain = static_cast<int16_t>(-HandPieceValue(kind));
    change.king_left = kNoSeat;
  } else {
    const CodeTraits& leaving = kCodeTraits.of[moved];
    change.from = kSquareSets.bit[SquareMapIndex(move.from.x, move.from.y)];
    if (leaving.slides) change.sliders ^= change.from;
    change.owner = owners[PositionIndex(move.from.x, move.from.y)];
    change.owner_gain = static_cast<int16_t>(arriving.value - leaving.value);
    change.hand_seat = kNoSeat;
    change.hand_gain = 0;
    change.king_left = leaving.king_of;
  }
  if (taken > 0) {
    // The captured piece leaves the board and enters the seat's hand unpromoted.
    const CodeTraits& captured = kCodeTraits.of[taken];
    change.taken_owner = owners[PositionIndex(move.to.x, move.to.y)];
    change.taken_loss = captured.value;
    if (captured.slides) change.sliders ^= change.to;
    change.hand_seat = seat;
    change.hand_gain = static_cast<int16_t>(HandPieceValue(captured.hand_kind));
    change.king_taken = captured.king_of;
  } else {
    change.taken_owner = 0;
    change.taken_loss = 0;
    change.king_taken = kNoSeat;
  }
  return change;
}
inline DerivedChange ChangeOf(const Game& game, int level, Seat seat, Move move) {
  const Position& board = game.Board[level];
  return ChangeOf(game, level, seat, move, board.at(move.from), board.at(move.to));
}

// The one way a move or drop is played. On a level whose derived state is current, performs the
// move of the seat (the capture to the seat's hand, unpromoted) and patches the derived state
// with what the move changes, so it stays current; returns the undo record, with which TakeBack
// restores the level exactly. Trying many moves on one level this way spares a copy of the level
// per try; tries nest, each taken back before the one it is in. Inline, with the flip they share:
// they are the hottest calls of the search and its probes.
inline PlayedMove PlayInPlace(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && OnBoard(move.to.x, move.to.y));
  KORVANI_EXPECTS(game.OwnerMapCurrent[level]);
  int8_t* board = game.Board[level].cell;
  int8_t* owners = game.OwnerMap[level].cell;
  DerivedState& derived = game.Derived[level];
  const bool drop = move.IsDrop();
  const int from = PositionIndex(move.from.x, move.from.y);
  const int to = PositionIndex(move.to.x, move.to.y);
  const int moved = board[from];  // for a drop, the count in hand
  const int taken = board[to];
  KORVANI_EXPECTS(taken >= 0 && KindOf(taken) != FallenKing && moved > 0);
  KORVANI_EXPECTS(!drop || (move.from.HandKind() >= Pawn && move.from.HandKind() <= Gold));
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
  played.change = ChangeOf(game, level, seat, move, moved, taken);
  const DerivedChange& change = played.change;
  if (taken > 0) {
    played.hand = static_cast<int8_t>(HandCellOfCapture(seat, taken));
    played.hand_count = board[played.hand];
    played.hand_owner = owners[played.hand];
  }

  if (played.hand >= 0) board[played.hand] = static_cast<int8_t>(board[played.hand] + 1);
  board[from] = drop ? static_cast<int8_t>(moved - 1) : int8_t{0};
  board[to] = static_cast<int8_t>(ArrivingCode(moved, seat, move));
  // The owners of the cells the move changed, as BuildOwnerMap would make them: a piece keeps
  // its owner when it moves or promotes, a drop takes its Facing's (never a FallenKing's), and
  // the captured kind now has a count in the seat's hand row.
  owners[to] = change.owner;
  if (board[from] == 0) owners[from] = 0;
  if (played.hand >= 0) owners[played.hand] = seat;
  ApplyChange(derived, change, 1);
  game.OwnerMapCurrent.Set(level, true);
  return played;
}

// Takes back the move PlayInPlace played, from its undo record: the level, its derived state and
// what was known of its checks are exactly as before the move. The check information, which the
// tries within the move may have made anew, is forgotten.
inline void TakeBack(Game& game, const PlayedMove& played) {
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
  ApplyChange(derived, played.change, -1);
  derived.checks_known = played.checks_known;
  derived.checks = played.checks;

  game.OwnerMapCurrent.Set(played.level, true);
}

// Performs the move or drop of the seat on Board[level] for good, whatever is known of the level's
// derived state: brought up to date first when stale, then played by PlayInPlace, so it is
// current afterwards. Checks nothing.
inline void ApplyMove(Game& game, int level, Seat seat, Move move) {
  RefreshOwnerMap(game, level);
  PlayInPlace(game, level, seat, move);
}

// Copies level to level + 1 whole and applies the move or drop there: the trial of a move whose
// level must stay as it is.
inline void PlayOnNextLevel(Game& game, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(level >= 1 && level + 1 < kLevels);
  CopyLevel(game, level, level + 1);
  ApplyMove(game, level + 1, seat, move);
}

}  // namespace korvani
