#pragma once
// The geometry of the 416 x 416 play surface: where every grid cell, face icon and button slot
// is drawn, and the hit tests on them. Qt-free: the flow's hit tests use it too.

namespace korvani {

inline constexpr int kSurfaceSize = 416;
inline constexpr int kCellSize = 32;
inline constexpr int kIconSize = 40;
inline constexpr int kButtonWidth = 40;
inline constexpr int kButtonHeight = 24;

struct SurfaceLayout {
  // Top-left pixel of the 32 x 32 picture of grid cell [x 1..9][y 1..13].
  int CellX[10][14];
  int CellY[10][14];
  // Top-left pixel of each seat's 40 x 40 face icon, seats 1..4.
  int IconX[5];
  int IconY[5];
  // Top-left pixel of the 40 x 24 button slots 1..3.
  int ButtonX[4];
  int ButtonY[4];
};

// First the grid formula for every cell, then the sixteen hand cells along the seats' edges.
constexpr SurfaceLayout BuildLayout() {
  SurfaceLayout l{};
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      l.CellX[x][y] = 32 * x + 32;
      l.CellY[x][y] = 32 * y + 32;
    }
  }
  struct Hand {
    int kind;
    int pos[4][2];  // seats 1..4
  };
  constexpr Hand kHands[] = {
      {3, {{224, 368}, {16, 224}, {160, 16}, {368, 160}}},
      {5, {{256, 368}, {16, 256}, {128, 16}, {368, 128}}},
      {2, {{288, 368}, {16, 288}, {96, 16}, {368, 96}}},
      {1, {{320, 368}, {16, 320}, {64, 16}, {368, 64}}},
  };
  for (const Hand& hand : kHands) {
    for (int seat = 1; seat <= 4; ++seat) {
      l.CellX[hand.kind][9 + seat] = hand.pos[seat - 1][0];
      l.CellY[hand.kind][9 + seat] = hand.pos[seat - 1][1];
    }
  }
  constexpr int kIcons[5][2] = {{0, 0}, {180, 364}, {12, 180}, {204, 12}, {364, 204}};
  for (int seat = 1; seat <= 4; ++seat) {
    l.IconX[seat] = kIcons[seat][0];
    l.IconY[seat] = kIcons[seat][1];
  }
  constexpr int kButtons[4] = {0, 24, 76, 128};
  for (int slot = 1; slot <= 3; ++slot) {
    l.ButtonX[slot] = kButtons[slot];
    l.ButtonY[slot] = 370;
  }
  return l;
}

inline constexpr SurfaceLayout kLayout = BuildLayout();

// Whether (px, py) lies on button slot 1..3, both edges included (41 x 25 pixels).
constexpr bool HitButton(int slot, int px, int py) {
  return px >= kLayout.ButtonX[slot] && px <= kLayout.ButtonX[slot] + kButtonWidth &&
         py >= kLayout.ButtonY[slot] && py <= kLayout.ButtonY[slot] + kButtonHeight;
}

// Whether (px, py) lies on the face icon of seat 1..4, both edges included.
constexpr bool HitIcon(int seat, int px, int py) {
  return px >= kLayout.IconX[seat] && px <= kLayout.IconX[seat] + kIconSize &&
         py >= kLayout.IconY[seat] && py <= kLayout.IconY[seat] + kIconSize;
}

}  // namespace korvani
