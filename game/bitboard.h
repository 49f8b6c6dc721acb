#pragma once
// A set of board squares as 81 bits, and the fixed sets the attack tests and the move generation
// read: each square's neighbours, the squares beyond it along each of its four lines, its king
// zone, its column.
//
// Square (x, y) is bit SquareMapIndex(x, y) = (x - 1) * 9 + (y - 1), so increasing bits run in the
// rules' scan order, x outer and y inner: walking a set from its lowest bit up meets its squares
// in the order the rules' loops do. Squares 0..63 are held in `low`, 64..80 in `high`.

#include <bit>
#include <cstdint>

#include "game/position.h"

namespace korvani {

// A board square by its SquareMap index, and back.
struct SquareOfIndexTable {
  Square of[kBoardSquares];
};
constexpr SquareOfIndexTable DeriveSquaresOfIndices() {
  SquareOfIndexTable t{};
  for (int index = 0; index < kBoardSquares; ++index) {
    t.of[index] = Square(index / kBoardSize + 1, index % kBoardSize + 1);
  }
  return t;
}
inline constexpr SquareOfIndexTable kSquaresOfIndices = DeriveSquaresOfIndices();
constexpr Square SquareOfIndex(int index) { return kSquaresOfIndices.of[index]; }
constexpr int IndexOf(Square square) { return SquareMapIndex(square.x, square.y); }

struct Bitboard {
  uint64_t low = 0;
  uint64_t high = 0;

  static constexpr Bitboard Of(int index) {
    return index < 64 ? Bitboard{uint64_t{1} << index, 0}
                      : Bitboard{0, uint64_t{1} << (index - 64)};
  }

  constexpr bool Has(int index) const { return ((index < 64 ? low : high) >> (index & 63)) & 1; }
  constexpr bool Empty() const { return (low | high) == 0; }
  constexpr bool Any() const { return (low | high) != 0; }
  constexpr int Count() const { return std::popcount(low) + std::popcount(high); }
  // The lowest and highest square of a set that is not empty.
  constexpr int Lowest() const {
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high);
  }
  constexpr int Highest() const {
    return high != 0 ? 127 - std::countl_zero(high) : 63 - std::countl_zero(low);
  }

  constexpr Bitboard operator&(Bitboard o) const { return {low & o.low, high & o.high}; }
  constexpr Bitboard operator|(Bitboard o) const { return {low | o.low, high | o.high}; }
  constexpr Bitboard operator^(Bitboard o) const { return {low ^ o.low, high ^ o.high}; }
  // The squares of this set that are not in the other.
  constexpr Bitboard Without(Bitboard o) const { return {low & ~o.low, high & ~o.high}; }
  constexpr Bitboard& operator&=(Bitboard o) { return *this = *this & o; }
  constexpr Bitboard& operator|=(Bitboard o) { return *this = *this | o; }
  constexpr Bitboard& operator^=(Bitboard o) { return *this = *this ^ o; }
  constexpr bool operator==(const Bitboard&) const = default;

  // The squares in increasing order: for (const int index : set).
  struct Iterator {
    uint64_t low;
    uint64_t high;
    constexpr int operator*() const {
      return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high);
    }
    constexpr Iterator& operator++() {
      if (low != 0) {
        low &= low - 1;
      } else {
        high &= high - 1;
      }
      return *this;
    }
    constexpr bool operator!=(const Iterator& end) const {
      return low != end.low || high != end.high;
    }
  };
  constexpr Iterator begin() const { return {low, high}; }
  constexpr Iterator end() const { return {0, 0}; }
};

inline constexpr Bitboard kEveryBoardSquare = {~uint64_t{0},
                                               (uint64_t{1} << (kBoardSquares - 64)) - 1};

// The squares of index below `index`.
constexpr Bitboard BelowIndex(int index) {
  return index < 64 ? Bitboard{(uint64_t{1} << index) - 1, 0}
                    : Bitboard{~uint64_t{0}, (uint64_t{1} << (index - 64)) - 1};
}

// The four lines through a square, as directions of the ray tables (game/rays.h): up, left,
// right, down, that is y - 1, x - 1, x + 1, y + 1. Along the first two the square index falls, so
// the nearest square of a set along them is its highest; along the last two its lowest.
inline constexpr int kLines = 4;
inline constexpr int kLineDx[kLines] = {0, -1, 1, 0};
inline constexpr int kLineDy[kLines] = {-1, 0, 0, 1};
constexpr bool LineRunsDown(int line) { return line >= 2; }

// The line of each of the eight directions of the ray tables (game/rays.h), or -1 for a
// diagonal.
inline constexpr int kLineOfDirection[8] = {-1, 1, -1, 0, 3, -1, 2, -1};

struct SquareSets {
  Bitboard bit[kBoardSquares];
  Bitboard neighbours[kBoardSquares];   // the eight squares round it, where on the board
  Bitboard ray[kBoardSquares][kLines];  // the squares beyond it along each line, to the edge
  Bitboard lines[kBoardSquares];        // its row and column, itself left out
  Bitboard king_zone[kBoardSquares];    // the 3 x 3 block round it with its whole row and column
  Bitboard within_two[kBoardSquares];   // the 5 x 5 block round it
  Bitboard column[kBoardSize + 1];      // column x (1..9)
  Bitboard row[kBoardSize + 1];         // row y (1..9)
  int8_t cell[kBoardSquares];           // its PositionIndex
};

constexpr SquareSets DeriveSquareSets() {
  SquareSets t{};
  for (int i = 0; i < kBoardSquares; ++i) t.bit[i] = Bitboard::Of(i);
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kBoardSize; ++y) {
      const int i = SquareMapIndex(x, y);
      t.cell[i] = static_cast<int8_t>(PositionIndex(x, y));
      t.column[x] |= t.bit[i];
      t.row[y] |= t.bit[i];
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
          if (!OnBoard(x + dx, y + dy)) continue;
          const Bitboard b = t.bit[SquareMapIndex(x + dx, y + dy)];
          t.within_two[i] |= b;
          if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
            t.king_zone[i] |= b;
            if (dx != 0 || dy != 0) t.neighbours[i] |= b;
          }
        }
      }
      for (int line = 0; line < kLines; ++line) {
        for (int k = 1; OnBoard(x + k * kLineDx[line], y + k * kLineDy[line]); ++k) {
          t.ray[i][line] |= t.bit[SquareMapIndex(x + k * kLineDx[line], y + k * kLineDy[line])];
        }
        t.lines[i] |= t.ray[i][line];
      }
      t.king_zone[i] |= t.lines[i];
    }
  }
  return t;
}

inline constexpr SquareSets kSquareSets = DeriveSquareSets();

// The square of `set` nearest to `index` along the line, or -1 when the line holds none.
constexpr int NearestOnLine(int index, int line, Bitboard set) {
  const Bitboard on_line = set & kSquareSets.ray[index][line];
  if (on_line.Empty()) return -1;
  return LineRunsDown(line) ? on_line.Lowest() : on_line.Highest();
}

// The squares a slide from `index` along the line reaches over `occupied`: every square up to and
// including the first occupied one, or to the edge. The one reach of a Rook or Dragon, for
// moving, attacking and counting alike.
constexpr Bitboard SlideReach(int index, int line, Bitboard occupied) {
  const Bitboard ray = kSquareSets.ray[index][line];
  const int stop = NearestOnLine(index, line, occupied);
  return stop < 0 ? ray : ray.Without(kSquareSets.ray[stop][line]);
}

// The line from one square along which another lies, for two squares of one row or column; -1 for
// any other pair.
struct LineTowardsTable {
  int8_t line[kBoardSquares][kBoardSquares];
};
constexpr LineTowardsTable DeriveLinesTowards() {
  LineTowardsTable t{};
  for (int from = 0; from < kBoardSquares; ++from) {
    for (int to = 0; to < kBoardSquares; ++to) {
      t.line[from][to] = -1;
      for (int line = 0; line < kLines; ++line) {
        if (kSquareSets.ray[from][line].Has(to)) t.line[from][to] = static_cast<int8_t>(line);
      }
    }
  }
  return t;
}
inline constexpr LineTowardsTable kLinesTowards = DeriveLinesTowards();
constexpr int LineTowards(int from, int to) { return kLinesTowards.line[from][to]; }

// The squares strictly between two squares of one row or column; empty for any other pair.
constexpr Bitboard Between(int from, int to) {
  for (int line = 0; line < kLines; ++line) {
    if (kSquareSets.ray[from][line].Has(to)) {
      return kSquareSets.ray[from][line].Without(kSquareSets.ray[to][line] | kSquareSets.bit[to]);
    }
  }
  return {};
}

}  // namespace korvani
