#pragma once
// Precomputed geometry for the hot paths: the eight directions, how far each runs from every
// board square before the edge, and for every piece code the directions it steps or slides in.
// Derived once from the movement table, so they say exactly what MovePattern says.

#include <cstdint>

#include "game/movement.h"

namespace korvani {

// The eight directions in MovePattern's scan order (dx outer, dy inner), with the offsets of
// one step in a Position (13 cells a column) and in a SquareMap (9 cells a column).
inline constexpr int kDirections = 8;
inline constexpr int kDirectionDx[kDirections] = {-1, -1, -1, 0, 0, 1, 1, 1};
inline constexpr int kDirectionDy[kDirections] = {-1, 0, 1, -1, 1, -1, 0, 1};
// Direction d's opposite is 7 - d.
inline constexpr int kPositionStep[kDirections] = {-14, -13, -12, -1, 1, 12, 13, 14};
inline constexpr int kSquareMapStep[kDirections] = {-10, -9, -8, -1, 1, 8, 9, 10};

// Cell indices of board square (x, y) in a Position and in a SquareMap.
constexpr int PositionIndex(int x, int y) { return (x - 1) * 13 + (y - 1); }
constexpr int SquareMapIndex(int x, int y) { return (x - 1) * 9 + (y - 1); }

// How many squares lie beyond each board square in each direction before the edge.
struct RayLengthTable {
  int8_t length[81][kDirections];
};

constexpr RayLengthTable DeriveRayLengths() {
  RayLengthTable t{};
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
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

// For each board square, the directions in which a neighbour lies on the board.
struct NeighbourTable {
  struct Directions {
    int8_t count;
    int8_t direction[kDirections];
  };
  Directions of[81];
};

constexpr NeighbourTable DeriveNeighbours() {
  NeighbourTable t{};
  for (int square = 0; square < 81; ++square) {
    for (int d = 0; d < kDirections; ++d) {
      if (kRayLengths.length[square][d] == 0) continue;
      t.of[square].direction[t.of[square].count++] = static_cast<int8_t>(d);
    }
  }
  return t;
}

inline constexpr NeighbourTable kNeighbours = DeriveNeighbours();

// For each piece code, the directions it moves in, in scan order, and whether it slides there.
struct ReachTable {
  struct Moves {
    uint8_t mask;  // bit d set when the code moves in direction d
    int8_t count;
    int8_t direction[kDirections];
    bool slides[kDirections];
  };
  Moves of[40];
};

constexpr ReachTable DeriveReach() {
  ReachTable t{};
  for (int code = 0; code < 40; ++code) {
    for (int d = 0; d < kDirections; ++d) {
      const int p = MovePattern(code, kDirectionDx[d], kDirectionDy[d]);
      if (p == 0) continue;
      ReachTable::Moves& m = t.of[code];
      m.mask = static_cast<uint8_t>(m.mask | (1 << d));
      m.direction[m.count] = static_cast<int8_t>(d);
      m.slides[m.count] = p == 2;
      ++m.count;
    }
  }
  return t;
}

inline constexpr ReachTable kReach = DeriveReach();

// For each code and board square, the SquareMap indices of the squares its single steps reach
// on the board, and the directions it slides in; together the reach ReachTable describes.
struct StepReachTable {
  struct Squares {
    int8_t count;
    int8_t square[kDirections];
  };
  Squares steps[40][81];
  Squares slides[40];  // here `square` holds directions
};

constexpr StepReachTable DeriveStepReach() {
  StepReachTable t{};
  for (int code = 0; code < 40; ++code) {
    const ReachTable::Moves& moves = kReach.of[code];
    for (int i = 0; i < moves.count; ++i) {
      if (!moves.slides[i]) continue;
      StepReachTable::Squares& s = t.slides[code];
      s.square[s.count++] = moves.direction[i];
    }
    for (int square = 0; square < 81; ++square) {
      StepReachTable::Squares& s = t.steps[code][square];
      for (int i = 0; i < moves.count; ++i) {
        const int d = moves.direction[i];
        if (moves.slides[i] || kRayLengths.length[square][d] == 0) continue;
        s.square[s.count++] = static_cast<int8_t>(square + kSquareMapStep[d]);
      }
    }
  }
  return t;
}

inline constexpr StepReachTable kStepReach = DeriveStepReach();

}  // namespace korvani
