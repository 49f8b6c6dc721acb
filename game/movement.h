#pragma once
// How pieces move: the movement table, the reach of a piece or hand kind, promotion and the
// application of a move or drop to a level.

#include <cstdint>

#include "game/bitboard.h"
#include "game/game.h"
#include "game/piece.h"

namespace korvani {

// 0 cannot go, 1 one step, 2 a slide; indexed [code 0..39][dx + 1][dy + 1].
struct MovePatternTable {
  int8_t step[40][3][3];
};

// Seat 1's pieces (Facing 0, forward = up), written for dx -1 and 0 and mirrored to dx +1, then
// turned a quarter turn clockwise per Facing.
constexpr MovePatternTable DeriveMovePattern() {
  MovePatternTable t{};
  struct Entry {
    int kind, dx, dy, value;
  };
  // clang-format off
  constexpr Entry kFacing0[] = {
      {1, 0, -1, 1},                                                                    // Pawn
      {2, -1, -1, 1}, {2, 0, -1, 1}, {2, -1, 1, 1},                                     // Silver
      {3, 0, -1, 2},  {3, -1, 0, 2}, {3, 0, 1, 2},                                      // Rook
      {4, -1, -1, 1}, {4, 0, -1, 1}, {4, -1, 0, 1}, {4, -1, 1, 1}, {4, 0, 1, 1},        // King
      {5, -1, -1, 1}, {5, 0, -1, 1}, {5, -1, 0, 1}, {5, 0, 1, 1},                       // Gold
      {6, -1, -1, 1}, {6, 0, -1, 1}, {6, -1, 0, 1}, {6, 0, 1, 1},                       // PromotedPawn
      {7, -1, -1, 1}, {7, 0, -1, 1}, {7, -1, 0, 1}, {7, 0, 1, 1},                       // PromotedSilver
      {8, -1, -1, 1}, {8, 0, -1, 2}, {8, -1, 0, 2}, {8, -1, 1, 1}, {8, 0, 1, 2},        // Dragon
  };
  // clang-format on
  for (const Entry& e : kFacing0) t.step[e.kind][e.dx + 1][e.dy + 1] = static_cast<int8_t>(e.value);
  for (int kind = 1; kind <= 8; ++kind) {
    for (int dy = -1; dy <= 1; ++dy) t.step[kind][2][dy + 1] = t.step[kind][0][dy + 1];
  }
  for (int kind = 1; kind <= 8; ++kind) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        t.step[kind + 10][dx + 1][dy + 1] = t.step[kind][-dy + 1][-dx + 1];
        t.step[kind + 20][dx + 1][dy + 1] = t.step[kind][dx + 1][-dy + 1];
        t.step[kind + 30][dx + 1][dy + 1] = t.step[kind][dy + 1][dx + 1];
      }
    }
  }
  return t;
}

inline constexpr MovePatternTable kMovePatternTable = DeriveMovePattern();

constexpr int MovePattern(int code, int dx, int dy) {
  return kMovePatternTable.step[code][dx + 1][dy + 1];
}

inline constexpr int kCannotPromote = 0;
inline constexpr int kMustPromote = 1;
inline constexpr int kMayPromote = 2;

// The squares the piece on the board square `from`, or the hand kind of the hand cell `from`,
// may go to. Pseudo-legal: check is the callers' business. The level's derived state must be
// current.
Bitboard TargetsOf(const Game& game, int level, Square from);

// Fills MoveTargets[level] with TargetsOf, for the move entry and whoever shows the reach;
// rebuilds the level's OwnerMap first when it is stale, so it takes the Game mutable.
void GenerateTargets(Game& game, int level, Square from);

// 0 cannot, 1 must, 2 may promote, for a board move; asked before the move is applied.
int PromotionOption(const Game& game, int level, Square from, Square to);

// Performs the move or drop on Board[level]; the capture goes to `seat`'s hand. Only
// promote = 1 promotes. Checks nothing, touches no other table, and marks the level's OwnerMap
// stale. Inline, so that a Move built from loop coordinates costs no packing on the hottest
// call of the search.
inline void ApplyMove(Game& game, int level, Seat seat, Move move) {
  const int from_x = move.from.x;
  const int from_y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && OnBoard(to_x, to_y));
  Position& board = game.Board[level];
  // The captured piece enters the mover's hand unpromoted.
  const int taken = board.at(to_x, to_y);
  if (taken > 0) {
    KORVANI_EXPECTS(KindOf(taken) != FallenKing);
    board.at(Square::Hand(seat, HandKindOf(KindOf(taken)))) += 1;
  }
  if (!move.IsDrop()) {
    // A board move, promoted on request.
    KORVANI_EXPECTS(board.at(from_x, from_y) != 0);
    board.set(to_x, to_y, board.at(from_x, from_y) + (move.promote == 1 ? kPromotionStep : 0));
    board.at(from_x, from_y) = 0;
  } else {
    // A drop takes the dropping seat's Facing, whoever's piece it once was.
    KORVANI_EXPECTS(from_x >= 1 && from_x <= 5 && board.at(from_x, from_y) > 0);
    board.at(from_x, from_y) -= 1;
    board.set(to_x, to_y, PieceCode(Facing(seat), from_x));
  }
  MarkLevelChanged(game, level);
}

// What a move changes in the derived state of a level (game/derived_state.h): the bits it flips
// and the material it moves, worked out before the move from the level's cells. Flipping the same
// bits again and returning the material takes the move back.
struct DerivedChange {
  Bitboard owner_squares;  // flipped in owned[owner]: the source (not for a drop) and the target
  Bitboard taken_square;   // flipped in owned[taken_owner]: the target of a capture
  Bitboard occupied;       // flipped in occupied
  Bitboard sliders;        // flipped in sliders
  int8_t owner;            // who controls the piece that moves or is dropped
  int8_t taken_owner;      // who controlled the captured piece; 0 for none
  int8_t hand_seat;        // whose hand gains a capture or gives a drop
  int16_t owner_gain;      // the value promotion adds to the piece
  int16_t taken_loss;      // the captured piece's value
  int16_t hand_gain;       // what the hand gains (a capture) or loses (a drop, negative)
  // Kings that leave, arrive or are taken: bit s for each seat whose King find may change, and
  // the squares flipped in kings[king_seat[i]].
  uint8_t king_seats;
  int8_t king_seat[3];
  Bitboard king_square[3];
};
DerivedChange ChangeOfMove(const Game& game, int level, Seat seat, Move move);

// A move played in place on a level, with the cells it overwrote (its source, its target and,
// for a capture, a hand cell, on the Board and the OwnerMap) and its change to the derived state,
// kept for TakeBack.
struct PlayedMove {
  int level;
  int from, to, hand;  // Position indices; hand -1 when nothing was captured
  int8_t from_code, to_code, hand_count;
  int8_t from_owner, to_owner, hand_owner;
  uint8_t checks_known, checks;  // what the level knew of the checks before the move
  DerivedChange change;
};

// Performs the move or drop on a level whose derived state is current and patches it, keeping
// what TakeBack needs to restore the level exactly. Trying many moves on one level this way
// spares a copy of the level per try; tries nest, each taken back before the one it is in.
PlayedMove PlayInPlace(Game& game, int level, Seat seat, Move move);
void TakeBack(Game& game, const PlayedMove& played);

// Copies level to level + 1 whole and performs the move or drop there, as ApplyMove does. When
// the level's derived state is current, the copy's is too: only what the move changes is
// rewritten, which is exactly what BuildOwnerMap would make of it.
void PlayOnNextLevel(Game& game, int level, Seat seat, Move move);

}  // namespace korvani
