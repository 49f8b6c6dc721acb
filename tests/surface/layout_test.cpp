// The surface geometry: where cells, faces and buttons lie, and the hit tests on them.

#include "ui/layout.h"

#include <gtest/gtest.h>

#include <array>

namespace korvani {
namespace {

TEST(Layout, BoardSquaresFollowTheGridFormula) {
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      EXPECT_EQ(kLayout.CellX[x][y], 32 * x + 32) << x << "," << y;
      EXPECT_EQ(kLayout.CellY[x][y], 32 * y + 32) << x << "," << y;
    }
  }
  EXPECT_EQ(kLayout.CellX[1][1], 64);
  EXPECT_EQ(kLayout.CellY[9][9], 320);
}

TEST(Layout, HandCellsLineTheSeatsEdgesAndTheRestKeepTheGridFormula) {
  // Rook, Gold, Silver, Pawn of seats 1..4.
  const std::array<int, 4> kKinds = {3, 5, 2, 1};
  const int kPlaces[4][4][2] = {
      {{224, 368}, {16, 224}, {160, 16}, {368, 160}},
      {{256, 368}, {16, 256}, {128, 16}, {368, 128}},
      {{288, 368}, {16, 288}, {96, 16}, {368, 96}},
      {{320, 368}, {16, 320}, {64, 16}, {368, 64}},
  };
  for (int k = 0; k < 4; ++k) {
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(kLayout.CellX[kKinds[k]][9 + seat], kPlaces[k][seat - 1][0]) << k << "," << seat;
      EXPECT_EQ(kLayout.CellY[kKinds[k]][9 + seat], kPlaces[k][seat - 1][1]) << k << "," << seat;
    }
  }
  for (int seat = 1; seat <= 4; ++seat) {
    for (int x : {4, 6, 7, 8, 9}) {
      EXPECT_EQ(kLayout.CellX[x][9 + seat], 32 * x + 32);
      EXPECT_EQ(kLayout.CellY[x][9 + seat], 32 * (9 + seat) + 32);
    }
  }
}

TEST(Layout, FacesAndButtonSlots) {
  const int kIcons[5][2] = {{0, 0}, {180, 364}, {12, 180}, {204, 12}, {364, 204}};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(kLayout.IconX[seat], kIcons[seat][0]);
    EXPECT_EQ(kLayout.IconY[seat], kIcons[seat][1]);
  }
  const int kButtons[4] = {0, 24, 76, 128};
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(kLayout.ButtonX[slot], kButtons[slot]);
    EXPECT_EQ(kLayout.ButtonY[slot], 370);
  }
}

TEST(HitButton, BothEdgesCount) {
  struct Case {
    int px, py;
    int slot;  // the slot hit, 0 for none
  };
  const Case cases[] = {
      {24, 370, 1}, {64, 394, 1},  {23, 380, 0},  {65, 380, 0},  {40, 369, 0},  {40, 395, 0},
      {76, 370, 2}, {116, 394, 2}, {128, 382, 3}, {168, 394, 3}, {169, 394, 0}, {70, 380, 0},
  };
  for (const Case& c : cases) {
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(HitButton(slot, c.px, c.py), slot == c.slot) << c.px << "," << c.py << " " << slot;
    }
  }
}

TEST(HitIcon, BothEdgesCount) {
  struct Case {
    int px, py;
    int seat;  // the face hit, 0 for none
  };
  const Case cases[] = {
      {180, 364, 1}, {220, 404, 1}, {179, 364, 0}, {221, 404, 0}, {12, 180, 2},  {52, 220, 2},
      {204, 12, 3},  {244, 52, 3},  {244, 53, 0},  {364, 204, 4}, {404, 244, 4}, {405, 244, 0},
  };
  for (const Case& c : cases) {
    for (int seat = 1; seat <= 4; ++seat) {
      EXPECT_EQ(HitIcon(seat, c.px, c.py), seat == c.seat) << c.px << "," << c.py << " " << seat;
    }
  }
}

}  // namespace
}  // namespace korvani
