#pragma once
// The movement table: for every piece code, which of the eight directions it steps or slides in.

#include <cstdint>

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

}  // namespace korvani
