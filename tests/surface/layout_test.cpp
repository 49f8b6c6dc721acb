// The surface geometry: where cells, faces and buttons lie, and the hit tests on them. The places
// are the ones the game's layout gives, picked by hand.

#include "surface/layout.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

namespace korvani {
namespace {

TEST(Layout, TheBoardSquaresTileTheBoardFrom64To351) {
  struct Case {
    int x, y;
    Rect at;
  };
  const Case cases[] = {
      {1, 1, {64, 64, 32, 32}},   {9, 1, {320, 64, 32, 32}},  {1, 9, {64, 320, 32, 32}},
      {9, 9, {320, 320, 32, 32}}, {5, 5, {192, 192, 32, 32}}, {3, 7, {128, 256, 32, 32}},
      {8, 2, {288, 96, 32, 32}},  {2, 8, {96, 288, 32, 32}},  {6, 4, {224, 160, 32, 32}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellRect(c.x, c.y), c.at) << c.x << "," << c.y;

  // All 81 squares inside x and y 64..351, none on the same place: they cover the board.
  std::set<std::pair<int, int>> corners;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const Rect cell = CellRect(x, y);
      EXPECT_GE(cell.left, 64);
      EXPECT_GE(cell.top, 64);
      EXPECT_LE(cell.left + cell.width - 1, 351);
      EXPECT_LE(cell.top + cell.height - 1, 351);
      corners.insert({cell.left, cell.top});
    }
  }
  EXPECT_EQ(corners.size(), 81u);
}

TEST(Layout, HandCellsLineTheSeatsEdgesAndTheRestKeepTheirGridPlaces) {
  // Rook, Gold, Silver, Pawn and a King taken from another seat, of seats 1..4.
  const std::array<int, 5> kKinds = {3, 5, 2, 1, 4};
  const int kPlaces[5][4][2] = {
      {{224, 368}, {16, 224}, {160, 16}, {368, 160}},
      {{256, 368}, {16, 256}, {128, 16}, {368, 128}},
      {{288, 368}, {16, 288}, {96, 16}, {368, 96}},
      {{320, 368}, {16, 320}, {64, 16}, {368, 64}},
      {{352, 368}, {16, 140}, {32, 16}, {368, 32}},
  };
  for (int k = 0; k < 5; ++k) {
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(CellRect(kKinds[k], 9 + seat),
                (Rect{kPlaces[k][seat - 1][0], kPlaces[k][seat - 1][1], 32, 32}))
          << kKinds[k] << "," << seat;
    }
  }
  // Columns past the hand kinds.
  EXPECT_EQ(CellRect(9, 10), (Rect{320, 352, 32, 32}));
  EXPECT_EQ(CellRect(6, 13), (Rect{224, 448, 32, 32}));
}

// Whether two areas share a painted pixel: a rectangle paints width x height pixels.
bool PaintOverlap(Rect a, Rect b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Whether two areas share a pixel that a press could hit, both edges included.
bool HitOverlap(Rect a, Rect b) {
  return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
         b.top <= a.top + a.height;
}

TEST(Layout, AKingInHandLiesOnTheSurfaceClearOfFacesButtonsAndOtherCells) {
  for (int seat = 1; seat <= 4; ++seat) {
    const Rect king = CellRect(4, 9 + seat);
    // Every pixel a press can hit on it lies on the surface.
    EXPECT_GE(king.left, 0) << seat;
    EXPECT_GE(king.top, 0) << seat;
    EXPECT_LE(king.left + king.width, kSurfaceSize - 1) << seat;
    EXPECT_LE(king.top + king.height, kSurfaceSize - 1) << seat;
    // A face with its turn marker (3 pixels round it) and a mated mark over it (the mater's face
    // 5 pixels up and left).
    for (int face = 1; face <= 4; ++face) {
      const Rect icon = IconRect(face);
      const Rect covered{icon.left - 5, icon.top - 5, icon.width + 8, icon.height + 8};
      EXPECT_FALSE(PaintOverlap(king, covered)) << seat << " face " << face;
    }
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_FALSE(HitOverlap(king, ButtonRect(slot))) << seat << " slot " << slot;
    }
    // Every other cell of the grid, drawn or not; neighbours only share an edge line.
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 13; ++y) {
        if (x == 4 && y == 9 + seat) continue;
        EXPECT_FALSE(PaintOverlap(king, CellRect(x, y))) << seat << " cell " << x << "," << y;
      }
    }
    // A press on its middle chooses it.
    EXPECT_EQ(HitCell(king.Centre()), Square(4, 9 + seat)) << seat;
  }
}

TEST(Layout, FacesAndButtonSlots) {
  const Rect kIcons[5] = {
      {}, {180, 364, 40, 40}, {12, 180, 40, 40}, {204, 12, 40, 40}, {364, 204, 40, 40}};
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(IconRect(seat), kIcons[seat]) << seat;
  const Rect kButtons[4] = {{}, {24, 370, 40, 24}, {76, 370, 40, 24}, {128, 370, 40, 24}};
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(ButtonRect(slot), kButtons[slot]) << slot;
  // Start and stop share the first slot, 新規 is the second, the mode button the third.
  EXPECT_EQ(ButtonRect(kStartSlot), kButtons[1]);
  EXPECT_EQ(ButtonRect(kStopSlot), kButtons[1]);
  EXPECT_EQ(ButtonRect(kNewGameSlot), kButtons[2]);
  EXPECT_EQ(ButtonRect(kModeSlot), kButtons[3]);
}

TEST(Layout, CentresLieInTheMiddleOfTheirAreas) {
  EXPECT_EQ(CellRect(1, 1).Centre(), (Pixel{80, 80}));
  EXPECT_EQ(CellRect(3, 10).Centre(), (Pixel{240, 384}));
  EXPECT_EQ(IconRect(2).Centre(), (Pixel{32, 200}));
  EXPECT_EQ(ButtonRect(3).Centre(), (Pixel{148, 382}));
}

TEST(HitButton, BothEdgesCount) {
  struct Case {
    Pixel at;
    int slot;  // the slot hit, 0 for none
  };
  const Case cases[] = {
      {{24, 370}, 1},  {{64, 394}, 1},  {{23, 380}, 0},  {{65, 380}, 0},
      {{40, 369}, 0},  {{40, 395}, 0},  {{76, 370}, 2},  {{116, 394}, 2},
      {{128, 382}, 3}, {{168, 394}, 3}, {{169, 394}, 0}, {{70, 380}, 0},
  };
  for (const Case& c : cases) {
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(HitButton(slot, c.at), slot == c.slot) << c.at.x << "," << c.at.y << " " << slot;
    }
  }
}

TEST(HitIcon, BothEdgesCount) {
  struct Case {
    Pixel at;
    int seat;  // the face hit, 0 for none
  };
  const Case cases[] = {
      {{180, 364}, 1}, {{220, 404}, 1}, {{179, 364}, 0}, {{221, 404}, 0},
      {{12, 180}, 2},  {{52, 220}, 2},  {{204, 12}, 3},  {{244, 52}, 3},
      {{244, 53}, 0},  {{364, 204}, 4}, {{404, 244}, 4}, {{405, 244}, 0},
  };
  for (const Case& c : cases) {
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(HitIcon(seat, c.at), seat == c.seat) << c.at.x << "," << c.at.y << " " << seat;
    }
  }
}

TEST(HitCell, BothEdgesCountAndTheFirstCellInScanOrderWins) {
  struct Case {
    Pixel at;
    int x, y;  // x = 0: no cell
  };
  const Case cases[] = {
      {{64, 64}, 1, 1},    {{96, 64}, 1, 1}, {{97, 64}, 2, 1},
      {{64, 96}, 1, 1},    {{64, 97}, 1, 2}, {{352, 352}, 9, 9},
      {{63, 64}, 0, 0},    {{0, 0}, 0, 0},   {{224, 368}, 3, 10},  // seat 1's Rook in hand
      {{48, 352}, 1, 11},   // seat 2's Pawn in hand, its bottom-right corner
      {{170, 352}, 4, 9},   // the board's bottom line
      {{170, 360}, 0, 0},   // below it, where the grid would put seat 1's King in hand
      {{352, 380}, 1, 10},  // the line seat 1's Pawn shares with its King after it
      {{384, 400}, 4, 10},  // seat 1's King in hand, its bottom-right corner
      {{16, 172}, 4, 11},   // seat 2's King in hand, its bottom-left corner
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitCell(c.at), Square(c.x, c.y)) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace korvani
