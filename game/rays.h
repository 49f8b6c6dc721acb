#pragma once
// Precomputed geometry for the hot paths: the eight directions, how far each runs from every
// board square before the edge, and for every piece code the directions it steps or slides in.
// Derived once from the movement table, so they say exactly what MovePattern says.

#include <cstdint>

#include "game/bitboard.h"
#include "game/move_pattern.h"

namespace korvani {

// The eight directions in MovePattern's scan order (dx outer, dy inner), with the offsets of
// one step in a Position (13 cells a column) and in a SquareMap (9 cells a column).
inline constexpr int kDirections = 8;
inline constexpr int kDirectionDx[kDirections] = {-1, -1, -1, 0, 0, 1, 1, 1};
inline constexpr int kDirectionDy[kDirections] = {-1, 0, 1, -1, 1, -1, 0, 1};
// Direction d's opposite is 7 - d.
inline constexpr int kPositionStep[kDirections] = {
    -kPositionRows - 1, -kPositionRows, -kPositionRows + 1, -1, 1,
    kPositionRows - 1,  kPositionRows,  kPositionRows + 1};
inline constexpr int kSquareMapStep[kDirections] = {
    -kBoardSize - 1, -kBoardSize, -kBoardSize + 1, -1, 1,
    kBoardSize - 1,  kBoardSize,  kBoardSize + 1};

// The direction of the step from a square to a neighbour, by the difference of their SquareMap
// indices less kSquareMapStep[0].
struct StepDirectionTable {
  int8_t of[kSquareMapStep[kDirections - 1] - kSquareMapStep[0] + 1];
};
constexpr StepDirectionTable DeriveStepDirections() {
  StepDirectionTable t{};
  for (int d = 0; d < kDirections; ++d) {
    t.of[kSquareMapStep[d] - kSquareMapStep[0]] = static_cast<int8_t>(d);
  }
  return t;
}
inline constexpr StepDirectionTable kStepDirections = DeriveStepDirections();

// How many squares lie beyond each board square in each direction before the edge.
struct RayLengthTable {
  int8_t length[kBoardSquares][kDirections];
};

constexpr RayLengthTable DeriveRayLengths() {
  RayLengthTable t{};
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      for (int d = 0; d < kDirections; ++d) {
        int n = 0;
        while (OnBoard(x + (n + 1) * kDirectionDx[d], y + (n + 1) * kDirectionDy[d])) ++n;
        t.length[SquareMapIndex(x, y)][d] = static_cast<int8_t>(n);
      }
    }
  }
  return t;
}

inline constexpr RayLengthTable kRayLengths = DeriveRayLengths();

// For each board square, bit d set when its neighbour in direction d lies on the board.
struct NeighbourMaskTable {
  uint8_t of[kBoardSquares];
};

constexpr NeighbourMaskTable DeriveNeighbourMasks() {
  NeighbourMaskTable t{};
  for (int square = 0; square < kBoardSquares; ++square) {
    for (int d = 0; d < kDirections; ++d) {
      if (kRayLengths.length[square][d] > 0)
        t.of[square] = static_cast<uint8_t>(t.of[square] | (1 << d));
    }
  }
  return t;
}

inline constexpr NeighbourMaskTable kNeighbourMasks = DeriveNeighbourMasks();

// For each piece code, the directions it moves in, as bit d for direction d: all of them, those
// it steps in once, and those it slides along; and back_mask, bit d set when a piece of the code
// on a square's neighbour in direction d reaches that square (its own direction 7 - d).
struct ReachTable {
  struct Moves {
    uint8_t mask;
    uint8_t step_mask;
    uint8_t slide_mask;
    uint8_t back_mask;
  };
  Moves of[40];
};

constexpr ReachTable DeriveReach() {
  ReachTable t{};
  for (int code = 0; code < 40; ++code) {
    ReachTable::Moves& m = t.of[code];
    for (int d = 0; d < kDirections; ++d) {
      const int p = MovePattern(code, kDirectionDx[d], kDirectionDy[d]);
      if (p == 0) continue;
      m.mask = static_cast<uint8_t>(m.mask | (1 << d));
      m.back_mask = static_cast<uint8_t>(m.back_mask | (1 << (kDirections - 1 - d)));
      if (p == 2) {
        m.slide_mask = static_cast<uint8_t>(m.slide_mask | (1 << d));
      } else {
        m.step_mask = static_cast<uint8_t>(m.step_mask | (1 << d));
      }
    }
  }
  return t;
}

inline constexpr ReachTable kReach = DeriveReach();

// For each piece code and board square, the squares the code's single steps reach from there (its
// slides' squares are not among them): the part of a piece's reach that no other piece changes.
struct StepReachTable {
  Bitboard of[40][kBoardSquares];
};
constexpr StepReachTable DeriveStepReach() {
  StepReachTable t{};
  for (int code = 0; code < 40; ++code) {
    for (int square = 0; square < kBoardSquares; ++square) {
      const unsigned steps = kReach.of[code].step_mask & kNeighbourMasks.of[square];
      for (int d = 0; d < kDirections; ++d) {
        if ((steps >> d) & 1) t.of[code][square] |= kSquareSets.bit[square + kSquareMapStep[d]];
      }
    }
  }
  return t;
}
inline constexpr StepReachTable kStepReach = DeriveStepReach();

// The code of the same kind turned half a turn: Facing f and Facing f + 2 move in opposite
// directions, so a piece of `code` on n steps onto s exactly when a piece of the turned code on s
// steps onto n.
constexpr int TurnedHalfway(int code) {
  // Facings 0..3 are the code's tens: half a turn adds 20, less 40 past the last.
  return code >= 20 ? code - 20 : code + 20;
}
constexpr bool TurnedCodesStepBack() {
  for (int code = 1; code < 40; ++code) {
    if (KindOf(code) == 0) continue;
    if (TurnedHalfway(code) != PieceCode((FacingOf(code) + 2) % 4, KindOf(code))) return false;
    for (int square = 0; square < kBoardSquares; ++square) {
      for (const int to : kStepReach.of[code][square]) {
        if (!kStepReach.of[TurnedHalfway(code)][to].Has(square)) return false;
      }
    }
  }
  return true;
}
static_assert(TurnedCodesStepBack());

// Only Rooks and Dragons slide, every Facing of them in each of the four line directions (1, 3,
// 4 and 6), so the pieces whose slide may run into a square are the nearest piece along each of
// its lines, when that piece is a Rook or Dragon.
constexpr bool SlidesAreAlongLines() {
  for (int code = 0; code < 40; ++code) {
    const int kind = KindOf(code);
    const bool slider = code % 10 != 0 && (kind == Rook || kind == Dragon);
    if (kReach.of[code].slide_mask != (slider ? 0b01011010 : 0)) return false;
  }
  return true;
}
static_assert(SlidesAreAlongLines());

// The squares the slides of a Rook or Dragon on `square` reach over `occupied`: along each of its
// four lines up to and including the first occupied square.
constexpr Bitboard SlidesReach(int square, Bitboard occupied) {
  Bitboard reach;
  for (int line = 0; line < kLines; ++line) reach |= SlideReach(square, line, occupied);
  return reach;
}

}  // namespace korvani
