#pragma once
// The position grid and the 9 x 9 maps that describe one board level.

#include <cstdint>
#include <cstring>

#include "game/contract.h"
#include "game/square.h"

namespace korvani {

// Board levels: 0 the set-up, 1 the live game, 2..10 scratch copies for trials.
inline constexpr int kLevels = 11;

// The board's columns x and rows y both run 1..9; a Position adds one hand row per seat below the
// board rows, y 10..13.
inline constexpr int kBoardSize = 9;
inline constexpr int kBoardSquares = kBoardSize * kBoardSize;
inline constexpr int kPositionRows = kFirstHandRow - 1 + kSeats;

// The cell index of (x, y) in a Position, and of a board square in a SquareMap: column by column.
constexpr int PositionIndex(int x, int y) { return (x - 1) * kPositionRows + (y - 1); }
constexpr int SquareMapIndex(int x, int y) { return (x - 1) * kBoardSize + (y - 1); }

constexpr bool OnBoard(int x, int y) {
  return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize;
}
constexpr bool OnGrid(int x, int y) {
  return x >= 1 && x <= kBoardSize && y >= 1 && y <= kPositionRows;
}

// 9 x 13 signed cells, column by column: board rows y 1..9, hand rows y 10..13.
struct Position {
  static constexpr int kCells = kBoardSize * kPositionRows;
  int8_t cell[kCells];

  int8_t& at(int x, int y) {
    KORVANI_EXPECTS(OnGrid(x, y));
    return cell[PositionIndex(x, y)];
  }
  int8_t at(int x, int y) const {
    KORVANI_EXPECTS(OnGrid(x, y));
    return cell[PositionIndex(x, y)];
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
  static constexpr int kCells = kBoardSquares;
  int8_t cell[kCells];

  int8_t& at(int x, int y) {
    KORVANI_EXPECTS(OnBoard(x, y));
    return cell[SquareMapIndex(x, y)];
  }
  int8_t at(int x, int y) const {
    KORVANI_EXPECTS(OnBoard(x, y));
    return cell[SquareMapIndex(x, y)];
  }
  void CopyFrom(const SquareMap& other) { std::memcpy(cell, other.cell, kCells); }
  bool operator==(const SquareMap& other) const {
    return std::memcmp(cell, other.cell, kCells) == 0;
  }
};

}  // namespace korvani
