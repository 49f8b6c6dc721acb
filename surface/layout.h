#pragma once
// The geometry of the 416 x 416 play surface: where every grid cell, face icon and button slot
// is drawn, and the hit tests on them. Qt-free: the controller turns a press into a cell, a face
// or a button with it, and the painter draws at the same places.

#include "game/position.h"
#include "game/square.h"

namespace korvani {

inline constexpr int kSurfaceSize = 416;
inline constexpr int kCellSize = 32;
inline constexpr int kIconSize = 40;
inline constexpr int kButtonWidth = 40;
inline constexpr int kButtonHeight = 24;

// The button slots and the buttons they hold: slot 1 is the start button "開始" in setup and the
// stop button "中断" in play, slot 2 the new-game button "新規" in setup and after a game, slot 3
// the mode button "一人" / "二人" in setup.
inline constexpr int kStartSlot = 1;
inline constexpr int kStopSlot = 1;
inline constexpr int kNewGameSlot = 2;
inline constexpr int kModeSlot = 3;

// A pixel of the surface: x to the right, y downwards from the top-left corner.
struct Pixel {
  int x;
  int y;
  friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

// A rectangle of the surface by its top-left pixel and its size; it covers width x height
// pixels when painted.
struct Rect {
  int left;
  int top;
  int width;
  int height;

  // Whether `at` lies on the rectangle, both edges included, so that a hit test answers for
  // (width + 1) x (height + 1) pixels and neighbours share a pixel line.
  constexpr bool Contains(Pixel at) const {
    return at.x >= left && at.x <= left + width && at.y >= top && at.y <= top + height;
  }
  // The pixel in its middle, where a press on it is sure to land.
  constexpr Pixel Centre() const { return {left + width / 2, top + height / 2}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct SurfaceLayout {
  // Top-left pixel of the 32 x 32 picture of grid cell [x 1..9][y 1..13].
  int CellX[kBoardSize + 1][kPositionRows + 1];
  int CellY[kBoardSize + 1][kPositionRows + 1];
  // Top-left pixel of each seat's 40 x 40 face icon, seats 1..4.
  int IconX[kSeatIndices];
  int IconY[kSeatIndices];
  // Top-left pixel of the 40 x 24 button slots 1..3.
  int ButtonX[4];
  int ButtonY[4];
};

// First the grid formula for every cell, then the twenty hand cells along the seats' edges.
constexpr SurfaceLayout BuildLayout() {
  SurfaceLayout l{};
  for (int x = 1; x <= kBoardSize; ++x) {
    for (int y = 1; y <= kPositionRows; ++y) {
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
      // A King taken from another seat: at the outer end of the line, after the Pawn, except for
      // seat 2, whose outer end is under the stop button, so its King stands at the other end,
      // above its face and clear of the turn marker and a mated mark.
      {4, {{352, 368}, {16, 140}, {32, 16}, {368, 32}}},
  };
  for (const Hand& hand : kHands) {
    for (const Seat seat : kAllSeats) {
      l.CellX[hand.kind][HandRow(seat)] = hand.pos[seat - 1][0];
      l.CellY[hand.kind][HandRow(seat)] = hand.pos[seat - 1][1];
    }
  }
  constexpr int kIcons[kSeatIndices][2] = {{0, 0}, {180, 364}, {12, 180}, {204, 12}, {364, 204}};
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

// The 32 x 32 picture of grid cell (x 1..9, y 1..13).
constexpr Rect CellRect(int x, int y) {
  return {kLayout.CellX[x][y], kLayout.CellY[x][y], kCellSize, kCellSize};
}

// The 40 x 40 face icon of seat 1..4.
constexpr Rect IconRect(int seat) {
  return {kLayout.IconX[seat], kLayout.IconY[seat], kIconSize, kIconSize};
}

// The 40 x 24 button slot 1..3.
constexpr Rect ButtonRect(int slot) {
  return {kLayout.ButtonX[slot], kLayout.ButtonY[slot], kButtonWidth, kButtonHeight};
}

// Whether `at` lies on button slot 1..3, both edges included (41 x 25 pixels).
constexpr bool HitButton(int slot, Pixel at) { return ButtonRect(slot).Contains(at); }

// Whether `at` lies on the face icon of seat 1..4, both edges included.
constexpr bool HitIcon(int seat, Pixel at) { return IconRect(seat).Contains(at); }

// The grid cell under `at`, or no cell (x = 0) when there is none. Only cells placed on the
// surface (a positive CellX) take part. Both edges of a cell count, so neighbours share a pixel
// line; the first cell in scan order (x outer, y inner) wins.
constexpr Square HitCell(Pixel at) {
  for (int cx = 1; cx <= kBoardSize; ++cx) {
    for (int cy = 1; cy <= kPositionRows; ++cy) {
      if (kLayout.CellX[cx][cy] <= 0) continue;
      if (CellRect(cx, cy).Contains(at)) return Square(cx, cy);
    }
  }
  return Square();
}

}  // namespace korvani
