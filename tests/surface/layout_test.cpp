// The surface geometry by its properties: every part a player presses lies on the surface, no two
// of them share a painted pixel (nor a face's turn marker or mated mark), the board squares tile
// the board in screen order, each hand is a line along its seat's edge, and the hit tests find
// exactly the part under a pixel, both edges included.

#include "surface/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/piece.h"
#include "surface/surface_parts.h"

namespace korvani {
namespace {

struct NamedArea {
  std::string name;
  Rect area;
};

// Every part a press can land on: the 81 squares, the five hand cells of each seat (a King
// taken from another seat among them), the four faces and the three button slots.
std::vector<NamedArea> PressableParts() {
  std::vector<NamedArea> parts;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      parts.push_back({"square " + std::to_string(x) + "," + std::to_string(y), CellRect(x, y)});
    }
  }
  for (const Seat seat : kAllSeats) {
    for (const PieceKind kind : kHandCellKinds) {
      parts.push_back({"hand " + std::to_string(seat) + " kind " + std::to_string(kind),
                       CellRect(kind, HandRow(seat))});
    }
    parts.push_back({"face " + std::to_string(seat), IconRect(seat)});
  }
  for (int slot = 1; slot <= 3; ++slot) {
    parts.push_back({"slot " + std::to_string(slot), ButtonRect(slot)});
  }
  return parts;
}

// Whether two areas share a painted pixel: a rectangle paints width x height pixels.
bool PaintOverlap(Rect a, Rect b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(Layout, EveryPartLiesOnTheSurfaceAndNoTwoShareAPaintedPixel) {
  const std::vector<NamedArea> parts = PressableParts();
  const Rect surface{0, 0, kSurfaceSize - 1, kSurfaceSize - 1};
  for (size_t i = 0; i < parts.size(); ++i) {
    const Rect a = parts[i].area;
    // Every pixel a press can hit on it, the far edges included.
    EXPECT_TRUE(surface.Contains({a.left, a.top}) &&
                surface.Contains({a.left + a.width, a.top + a.height}))
        << parts[i].name;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(PaintOverlap(a, parts[j].area)) << parts[i].name << " / " << parts[j].name;
    }
  }
}

TEST(Layout, NoCellLiesUnderAFacesTurnMarkerOrMatedMark) {
  // The marker is a 3-pixel border round the face; a mated mark is the mater's face 5 pixels up
  // and left of it.
  for (const NamedArea& part : PressableParts()) {
    if (part.name.starts_with("face")) continue;
    for (const Seat seat : kAllSeats) {
      const Rect icon = IconRect(seat);
      const Rect marked{icon.left - 5, icon.top - 5, icon.width + 8, icon.height + 8};
      EXPECT_FALSE(PaintOverlap(part.area, marked)) << part.name << " face " << seat;
    }
  }
}

TEST(Layout, TheSquaresTileTheBoardInScreenOrder) {
  // x runs to the right and y downwards, one cell a step, with no gap.
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const Rect cell = CellRect(x, y);
      EXPECT_EQ(cell.width, kCellSize);
      EXPECT_EQ(cell.height, kCellSize);
      const Rect right =
          x < 9 ? CellRect(x + 1, y) : Rect{cell.left + kCellSize, cell.top, kCellSize, kCellSize};
      const Rect below =
          y < 9 ? CellRect(x, y + 1) : Rect{cell.left, cell.top + kCellSize, kCellSize, kCellSize};
      EXPECT_EQ(right.left, cell.left + kCellSize) << x << "," << y;
      EXPECT_EQ(right.top, cell.top) << x << "," << y;
      EXPECT_EQ(below.top, cell.top + kCellSize) << x << "," << y;
      EXPECT_EQ(below.left, cell.left) << x << "," << y;
    }
  }
  // The board stands in the middle of the surface, with the same margin on every side.
  const Rect first = CellRect(1, 1);
  const Rect last = CellRect(9, 9);
  EXPECT_EQ(first.left, kSurfaceSize - (last.left + kCellSize));
  EXPECT_EQ(first.left, first.top);
}

// Where a cell lies from the seat's edge of the board: how far beyond that edge (at least 0 in
// the margin), and where along it.
struct EdgePlace {
  int beyond;
  int along;
};
EdgePlace FromEdge(Seat seat, Rect cell) {
  const Rect board{CellRect(1, 1).left, CellRect(1, 1).top, 9 * kCellSize, 9 * kCellSize};
  switch (seat) {
    case kBottomSeat:
      return {cell.top - (board.top + board.height), cell.left};
    case kLeftSeat:
      return {board.left - (cell.left + cell.width), cell.top};
    case kTopSeat:
      return {board.top - (cell.top + cell.height), cell.left};
    default:
      return {cell.left - (board.left + board.width), cell.top};
  }
}

TEST(Layout, EachHandIsALineInTheMarginAlongItsSeatsEdgeRunningOutFromTheFace) {
  for (const Seat seat : kAllSeats) {
    const EdgePlace face = FromEdge(seat, IconRect(seat));
    const EdgePlace rook = FromEdge(seat, CellRect(Rook, HandRow(seat)));
    int previous_distance = -1;
    // Rook, Gold, Silver, Pawn: one line beyond the board, each further from the face.
    for (const PieceKind kind : {Rook, Gold, Silver, Pawn}) {
      const EdgePlace cell = FromEdge(seat, CellRect(kind, HandRow(seat)));
      const std::string name = std::to_string(seat) + " kind " + std::to_string(kind);
      EXPECT_GE(cell.beyond, 0) << name;
      EXPECT_EQ(cell.beyond, rook.beyond) << name;
      const int distance = std::abs(cell.along - face.along);
      EXPECT_GT(distance, previous_distance) << name;
      previous_distance = distance;
    }
    // A King taken from another seat stands in the margin too.
    EXPECT_GE(FromEdge(seat, CellRect(King, HandRow(seat))).beyond, 0) << seat;
  }
}

TEST(HitTests, FindExactlyThePartUnderEveryInnerPixelAndBothEdgesCount) {
  for (const NamedArea& part : PressableParts()) {
    const Rect a = part.area;
    // Every pixel inside the part's outline belongs to it alone.
    for (int px = a.left + 1; px < a.left + a.width; ++px) {
      for (int py = a.top + 1; py < a.top + a.height; ++py) {
        const Pixel at{px, py};
        const Square cell = HitCell(at);
        const bool is_cell = part.name.starts_with("square") || part.name.starts_with("hand");
        if (is_cell) {
          ASSERT_EQ(CellRect(cell.x, cell.y), a) << part.name << " at " << px << "," << py;
        } else {
          ASSERT_EQ(cell.x, 0) << part.name << " at " << px << "," << py;
        }
        for (const Seat seat : kAllSeats) {
          ASSERT_EQ(HitIcon(seat, at), IconRect(seat) == a) << part.name << " face " << seat;
        }
        for (int slot = 1; slot <= 3; ++slot) {
          ASSERT_EQ(HitButton(slot, at), ButtonRect(slot) == a) << part.name << " slot " << slot;
        }
      }
    }
  }
  // The last pixel line of a face or a button, right and bottom, still hits it; the next one
  // does not.
  for (const Seat seat : kAllSeats) {
    const Rect icon = IconRect(seat);
    EXPECT_TRUE(HitIcon(seat, {icon.left + icon.width, icon.top + icon.height})) << seat;
    EXPECT_TRUE(HitIcon(seat, {icon.left, icon.top})) << seat;
    EXPECT_FALSE(HitIcon(seat, {icon.left + icon.width + 1, icon.top})) << seat;
    EXPECT_FALSE(HitIcon(seat, {icon.left, icon.top + icon.height + 1})) << seat;
    EXPECT_FALSE(HitIcon(seat, {icon.left - 1, icon.top})) << seat;
  }
  for (int slot = 1; slot <= 3; ++slot) {
    const Rect button = ButtonRect(slot);
    EXPECT_TRUE(HitButton(slot, {button.left + button.width, button.top + button.height})) << slot;
    EXPECT_TRUE(HitButton(slot, {button.left, button.top})) << slot;
    EXPECT_FALSE(HitButton(slot, {button.left + button.width + 1, button.top})) << slot;
    EXPECT_FALSE(HitButton(slot, {button.left, button.top + button.height + 1})) << slot;
    EXPECT_FALSE(HitButton(slot, {button.left, button.top - 1})) << slot;
  }
}

TEST(HitTests, ACellsHitFindsACellUnderThePixelAndNeighboursShareTheirLine) {
  // Anywhere on the surface and around it, a cell found lies under the pixel.
  for (int px = -8; px < kSurfaceSize + 8; ++px) {
    for (int py = -8; py < kSurfaceSize + 8; ++py) {
      const Square cell = HitCell({px, py});
      if (cell.x == 0) continue;
      ASSERT_TRUE(CellRect(cell.x, cell.y).Contains({px, py})) << px << "," << py;
    }
  }
  // The line two squares share goes to the first in scan order, x outer and y inner.
  const Rect square = CellRect(5, 5);
  EXPECT_EQ(HitCell({square.left + kCellSize, square.top + 1}), Square(5, 5));
  EXPECT_EQ(HitCell({square.left + 1, square.top + kCellSize}), Square(5, 5));
  EXPECT_EQ(HitCell({square.left, square.top + 1}), Square(4, 5));
  // Off the board's outer line there is no square.
  const Rect corner = CellRect(1, 1);
  EXPECT_EQ(HitCell({corner.left - 1, corner.top + 1}), Square());
}

TEST(Layout, CentresLieInTheMiddleOfTheirAreas) {
  EXPECT_EQ((Rect{64, 64, 32, 32}.Centre()), (Pixel{80, 80}));
  EXPECT_EQ((Rect{128, 370, 40, 24}.Centre()), (Pixel{148, 382}));
  for (const NamedArea& part : PressableParts()) {
    const Pixel centre = part.area.Centre();
    EXPECT_TRUE(part.area.Contains(centre)) << part.name;
  }
}

}  // namespace
}  // namespace korvani
