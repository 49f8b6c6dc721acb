// The 81-square sets: walked from the lowest square up they meet the squares in the rules' scan
// order, and the line tables find the nearest piece and the squares between two.

#include "game/bitboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvani {
namespace {

// Squares are joined by OR, so their order in the list and any repeats make no difference.
Bitboard SetOf(const std::vector<Square>& squares) {
  Bitboard set;
  for (const Square s : squares) set |= Bitboard::Of(IndexOf(s));
  return set;
}

// Keeps the order of iteration, so comparing the result checks the scan order as well as the
// contents.
std::vector<Square> Walk(Bitboard set) {
  std::vector<Square> squares;
  for (const int index : set) squares.push_back(SquareOfIndex(index));
  return squares;
}

// The set is given out of order, so the sorted walk can come only from the bit positions. Index is
// (x - 1) * 9 + (y - 1), which puts (9, 9) at 80.
TEST(Bitboard, WalksItsSquaresInScanOrderAcrossBothWords) {
  // Column 8 straddles the two words: (8, 1) is square 63, (8, 2) square 64.
  const std::vector<Square> in_order = {{1, 1}, {1, 9}, {2, 5}, {7, 9}, {8, 1},
                                        {8, 2}, {8, 9}, {9, 1}, {9, 9}};
  const Bitboard set =
      SetOf({{9, 9}, {8, 2}, {1, 9}, {2, 5}, {8, 1}, {1, 1}, {7, 9}, {9, 1}, {8, 9}});
  EXPECT_EQ(Walk(set), in_order);
  EXPECT_EQ(set.Count(), 9);
  EXPECT_EQ(SquareOfIndex(set.Lowest()), Square(1, 1));
  EXPECT_EQ(SquareOfIndex(set.Highest()), Square(9, 9));
  // With nothing in the second word, Highest has to fall back to the first. The next line is the
  // mirror case, where Lowest has to pass over an empty first word.
  EXPECT_EQ(SquareOfIndex(SetOf({{8, 1}, {3, 3}}).Highest()), Square(8, 1));
  EXPECT_EQ(SquareOfIndex(SetOf({{8, 2}, {9, 9}}).Lowest()), Square(8, 2));
  EXPECT_EQ(Walk(kEveryBoardSquare).size(), 81u);
  for (int index = 0; index < kBoardSquares; ++index) {
    EXPECT_EQ(IndexOf(SquareOfIndex(index)), index);
    EXPECT_TRUE(Bitboard::Of(index).Has(index));
    EXPECT_FALSE(kEveryBoardSquare.Without(Bitboard::Of(index)).Has(index));
  }
}

TEST(SquareSets, NeighboursZonesAndLinesMatchTheirGeometry) {
  for (int index = 0; index < kBoardSquares; ++index) {
    const Square s = SquareOfIndex(index);
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        const int dx = x - s.x;
        const int dy = y - s.y;
        // The larger of the two distances, which is the number of King steps: dx = -2 and dy = 1
        // give 2, so the square is within two but no neighbour.
        const int far = dx * dx > dy * dy ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
        const int there = IndexOf(Square(x, y));
        // Exactly one difference is zero, so the square itself is not on its own lines. It still
        // belongs to king_zone, where its distance is 0.
        const bool on_line = (dx == 0) != (dy == 0);
        EXPECT_EQ(kSquareSets.neighbours[index].Has(there), far == 1);
        EXPECT_EQ(kSquareSets.within_two[index].Has(there), far <= 2);
        EXPECT_EQ(kSquareSets.lines[index].Has(there), on_line);
        EXPECT_EQ(kSquareSets.king_zone[index].Has(there), far <= 1 || on_line);
      }
    }
  }
}

// The piece on (6, 6) is diagonal to the centre and must not be found on any line.
TEST(SquareSets, TheNearestPieceAlongEachLineAndTheSquaresBetween) {
  // Pieces on (5, 2), (5, 8), (2, 5) and (9, 5), seen from (5, 5).
  const Bitboard pieces = SetOf({{5, 2}, {5, 8}, {2, 5}, {9, 5}, {6, 6}});
  const int centre = IndexOf(Square(5, 5));
  struct Case {
    int line;
    Square nearest;
  };
  const Case cases[] = {{0, {5, 2}}, {1, {2, 5}}, {2, {9, 5}}, {3, {5, 8}}};
  for (const Case& c : cases) {
    EXPECT_EQ(SquareOfIndex(NearestOnLine(centre, c.line, pieces)), c.nearest) << c.line;
  }
  EXPECT_EQ(NearestOnLine(IndexOf(Square(1, 1)), 0, pieces), -1);  // nothing above row 1
  // Both ends are left out, and the squares come in scan order whichever end is named first, as
  // the next check shows from the far end.
  EXPECT_EQ(Walk(Between(centre, IndexOf(Square(5, 2)))), (std::vector<Square>{{5, 3}, {5, 4}}));
  EXPECT_EQ(Walk(Between(IndexOf(Square(9, 5)), centre)),
            (std::vector<Square>{{6, 5}, {7, 5}, {8, 5}}));
  EXPECT_TRUE(Between(centre, IndexOf(Square(5, 6))).Empty());  // neighbours
  EXPECT_TRUE(Between(centre, IndexOf(Square(7, 7))).Empty());  // not on a line
}

}  // namespace
}  // namespace korvani
