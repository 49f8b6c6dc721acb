#pragma once
// The position grid and the 9 x 9 maps that describe one board level.

#include <cstdint>
#include <cstring>

#include "game/contract.h"
#include "game/square.h"

namespace korvani {

// Board levels: 0 the set-up, 1 the live game, 2..10 scratch copies for trials.
inline constexpr int kLevels = 11;

// 9 x 13 signed cells, column by column: board rows y 1..9, hand rows y 10..13.
struct Position {
  static constexpr int kCells = 9 * 13;
  int8_t cell[kCells];

  int8_t& at(int x, int y) {
    KORVANI_EXPECTS(x >= 1 && x <= 9 && y >= 1 && y <= 13);
    return cell[(x - 1) * 13 + (y - 1)];
  }
  int8_t at(int x, int y) const {
    KORVANI_EXPECTS(x >= 1 && x <= 9 && y >= 1 && y <= 13);
    return cell[(x - 1) * 13 + (y - 1)];
  }
  int8_t& at(Square s) { return at(s.x, s.y); }
  int8_t at(Square s) const { return at(s.x, s.y); }
  // Stores a piece code, count or owner, which always fits the cell's byte.
  void set(int x, int y, int value) { at(x, y) = static_cast<int8_t>(value); }
  void CopyFrom(const Position& other) { std::memcpy(cell, other.cell, kCells); }
  bool operator==(const Position& other) const {
    return std::memcmp(cell, other.cell, kCells) == 0;
  }
};

// A 9 x 9 byte map over the board squares, column by column.
struct SquareMap {
  static constexpr int kCells = 9 * 9;
  int8_t cell[kCells];

  int8_t& at(int x, int y) {
    KORVANI_EXPECTS(x >= 1 && x <= 9 && y >= 1 && y <= 9);
    return cell[(x - 1) * 9 + (y - 1)];
  }
  int8_t at(int x, int y) const {
    KORVANI_EXPECTS(x >= 1 && x <= 9 && y >= 1 && y <= 9);
    return cell[(x - 1) * 9 + (y - 1)];
  }
  void CopyFrom(const SquareMap& other) { std::memcpy(cell, other.cell, kCells); }
  bool operator==(const SquareMap& other) const {
    return std::memcmp(cell, other.cell, kCells) == 0;
  }
};

constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= 9 && y >= 1 && y <= 9; }

}  // namespace korvani
