// The face sheet: head-and-shoulders pixel portraits of the five player types, one row per
// seat, each figure as it is seen from the bottom edge of the board. The faces are shown
// doubled with hard pixel edges, so every pixel here is drawn by hand; at a larger scale each
// of those pixels is a square block.
#include <array>
#include <string_view>

#include "tools/sprites/sheets.h"

namespace sprites {
namespace {

// Both sizes count drawing pixels, before any scaling. They are tied together: 20 less one frame
// pixel on each side leaves 18, and FaceSheet relies on that when it shifts the drawing by one.
constexpr int kCell = 20;
constexpr int kArt = 18;  // the drawing inside the cell's 1-pixel frame

using Art = std::array<std::string_view, kArt>;

// Art legend: . ground, h hair, s skin, S ear (in profile), e eye, m mouth, c clothes.
struct Figure {
  // Only hair and clothes vary from figure to figure; skin, ear, eye and mouth colours are shared
  // constants. The human's silhouette uses neither of these two fields, just the shape of the
  // drawing.
  QRgb hair;
  QRgb clothes;
  // Each view is indexed row first, then column: back[y][x], with y counted from the top.
  Art back;   // seat 1
  Art right;  // seat 2; seat 4 is its mirror image
  Art front;  // seat 3
};

// Colours are 0xRRGGBB with the alpha byte left at zero. That does no harm here because the sheet
// is RGB888, which stores no alpha; in a format with alpha these values would be fully
// transparent.
constexpr QRgb kGround = 0x80FFFF;
constexpr QRgb kSkin = 0xFFCDAC;
constexpr QRgb kEar = 0xE8A888;
constexpr QRgb kEye = 0x000000;
constexpr QRgb kMouth = 0xFF0000;
constexpr QRgb kSilhouette = 0xC0C0C0;
constexpr QRgb kSilhouetteEdge = 0x808080;

// PlayerType 2..5; the human's plain silhouette (PlayerType 1) takes the outline of the last.
// clang-format off
constexpr std::array<Figure, 4> kFigures = {{
    // PlayerType 2: long black hair.
    {0x000000, 0xFF00FF,
     {"..................",
      "......hhhhhh......",
      "....hhhhhhhhhh....",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "..shhhhhhhhhhhhs..",
      "..shhhhhhhhhhhhs..",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "..cchhhhhhhhhhcc..",
      ".ccchhhhhhhhhhccc.",
      "cccccchhhhhhcccccc",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      ".....hhhhhh.......",
      "....hhhhhhhhh.....",
      "...hhhhhhhhhhh....",
      "..hhhhhhhhhhhhh...",
      "..hhhhhhhhhhhhs...",
      "..hhhhhhhssssss...",
      "..hhhhhhSsssess...",
      "..hhhhhhSsssssss..",
      "..hhhhhhsssssss...",
      "..hhhhhhsssssms...",
      "..hhhhhhssssss....",
      "..hhhhhhhsss......",
      "..hhhhhhhcccccc...",
      ".ccchhhhccccccccc.",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      "......hhhhhh......",
      "....hhhhhhhhhh....",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhhhhhh...",
      "...hhsssssssshh...",
      "...hssssssssssh...",
      "...hssessssessh...",
      "...hssessssessh...",
      "...hssssssssssh...",
      "...hssssmmssssh...",
      "...hhhsssssshhh...",
      "..hhhhhsssshhhhh..",
      "..hhhcccccccchhh..",
      ".hhhcccccccccchhh.",
      ".hhcccccccccccchh.",
      "cccccccccccccccccc",
      "cccccccccccccccccc"}},
    // PlayerType 3: gray hair and beard.
    {0xA0A0A0, 0xFFFF00,
     {"..................",
      "......ssssss......",
      ".....ssssssss.....",
      "....ssssssssss....",
      "....hhsssssshh....",
      "...shhhhhhhhhhs...",
      "...shhhhhhhhhhs...",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      ".....hhhhhhhh.....",
      "......ssssss......",
      ".......ssss.......",
      "...cccccccccccc...",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      ".....ssssss.......",
      "....sssssssss.....",
      "...sssssssssss....",
      "...hsssssssssss...",
      "...hhhssssssssss..",
      "...hhhhssssssss...",
      "...hhhhSssssess...",
      "...hhhhSssssssss..",
      "....hhhsshhhhhh...",
      ".....hshhhhhmh....",
      "......hhhhhhhh....",
      ".......hhhhh......",
      "....cccccchhcccc..",
      "..cccccccccccccc..",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      "......ssssss......",
      ".....ssssssss.....",
      "....hssssssssh....",
      "...hhsssssssshh...",
      "...hsshhsshhssh...",
      "...sssessssesss...",
      "...ssssssssssss...",
      "....shhhhhhhhs....",
      "....hhhhmmhhhh....",
      "....hhhhhhhhhh....",
      ".....hhhhhhhh.....",
      "......hhhhhh......",
      "...cccchhhhcccc...",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc",
      "cccccccccccccccccc"}},
    // PlayerType 4: small, black hair.
    {0x000000, 0x00FF00,
     {"..................",
      "..................",
      "..................",
      ".......hhhh.......",
      ".....hhhhhhhh.....",
      ".....hhhhhhhh.....",
      ".....hhhhhhhh.....",
      "....shhhhhhhhs....",
      "....shhhhhhhhs....",
      ".....hhhhhhhh.....",
      ".....hhhhhhhh.....",
      "......hhhhhh......",
      ".......ssss.......",
      "....cccccccccc....",
      "...cccccccccccc...",
      "..cccccccccccccc..",
      "..cccccccccccccc..",
      "..cccccccccccccc.."},
     {"..................",
      "..................",
      "..................",
      ".......hhhh.......",
      "......hhhhhhh.....",
      ".....hhhhhhhhh....",
      ".....hhhhhhsss....",
      ".....hhhSssess....",
      ".....hhhSssssss...",
      "......hhssssss....",
      ".......ssssms.....",
      "........ssss......",
      "........sss.......",
      ".....ccccccccc....",
      "...cccccccccccc...",
      "..cccccccccccccc..",
      "..cccccccccccccc..",
      "..cccccccccccccc.."},
     {"..................",
      "..................",
      "..................",
      ".......hhhh.......",
      ".....hhhhhhhh.....",
      ".....hhhhhhhh.....",
      ".....hhhhhhhh.....",
      "....ssssssssss....",
      "....ssessssess....",
      ".....ssssssss.....",
      ".....sssmmsss.....",
      "......ssssss......",
      ".......ssss.......",
      "....cccccccccc....",
      "...cccccccccccc...",
      "..cccccccccccccc..",
      "..cccccccccccccc..",
      "..cccccccccccccc.."}},
    // PlayerType 5: short black hair.
    {0x000000, 0x000080,
     {"..................",
      "......hhhhhh......",
      ".....hhhhhhhh.....",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      "...shhhhhhhhhhs...",
      "...shhhhhhhhhhs...",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      ".....hhhhhhhh.....",
      "......ssssss......",
      ".......ssss.......",
      "...cccccccccccc...",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      ".....hhhhhh.......",
      "....hhhhhhhhh.....",
      "...hhhhhhhhhhh....",
      "...hhhhhhhhhhhh...",
      "...hhhhhhhsssss...",
      "...hhhhhsssssss...",
      "...hhhhSssssess...",
      "...hhhhSssssssss..",
      "....hhhssssssss...",
      ".....hsssssssms...",
      "......ssssssss....",
      ".......ssss.......",
      "....cccccccccc....",
      "..cccccccccccccc..",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc"},
     {"..................",
      "......hhhhhh......",
      ".....hhhhhhhh.....",
      "....hhhhhhhhhh....",
      "....hhhhhhhhhh....",
      "....hssssssssh....",
      "...ssssssssssss...",
      "...sssessssesss...",
      "...sssessssesss...",
      "....ssssssssss....",
      "....ssssmmssss....",
      ".....ssssssss.....",
      ".......ssss.......",
      "...cccccssccccc...",
      ".cccccccccccccccc.",
      "cccccccccccccccccc",
      "cccccccccccccccccc",
      "cccccccccccccccccc"}},
}};
// clang-format on

constexpr bool WellFormed(const Art& art) {
  // A drawing with too few rows is caught here as well: std::array fills the missing rows with
  // empty views, whose size 0 is not 18. Too many rows would not compile in the first place.
  for (std::string_view row : art) {
    // The exact width matters because ArtAt indexes a row without a bounds check, and the mirrored
    // view starts reading at column 17.
    if (row.size() != kArt) return false;
    for (char ch : row) {
      // A mistyped letter has to be refused here, since FigureColour would paint it as ground and
      // leave a hole in the figure.
      if (std::string_view(".hsSemc").find(ch) == std::string_view::npos) return false;
    }
  }
  return true;
}
// The lambda runs at compile time over all three views of each figure, so a malformed drawing
// stops the build and the drawing code needs no checks at run time.
static_assert([] {
  for (const Figure& figure : kFigures) {
    if (!WellFormed(figure.back) || !WellFormed(figure.right) || !WellFormed(figure.front)) {
      return false;
    }
  }
  return true;
}());

// One pixel of the drawing, a `scale` x `scale` block of the sheet.
void Plot(QImage& sheet, int x, int y, QRgb rgb, int scale) {
  // Coordinates come in as drawing pixels and are scaled only here. At scale 4, pixel (3, 2) fills
  // sheet columns 12 to 15 and rows 8 to 11.
  for (int dy = 0; dy < scale; ++dy) {
    for (int dx = 0; dx < scale; ++dx) sheet.setPixel(x * scale + dx, y * scale + dy, rgb);
  }
}

// The ground with its raised frame; the corners show the surface background.
void DrawCellFrame(QImage& sheet, int left, int top, int scale) {
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      QRgb rgb = kGround;
      // Light on the top and left edges and black on the bottom and right give the raised look.
      if (y == 0 || x == 0) rgb = 0xFFFFFF;
      if (y == kCell - 1 || x == kCell - 1) rgb = 0x000000;
      // This test must come last, because a corner also matches the edge tests above. The top
      // right one, (19, 0), is first set white, then black, and only here gets the background
      // colour.
      if ((x == 0 || x == kCell - 1) && (y == 0 || y == kCell - 1)) rgb = kBackground;
      Plot(sheet, left + x, top + y, rgb, scale);
    }
  }
}

// The pixel of the view that a seat's row shows; seat 4 reads seat 2's drawing mirrored.
char ArtAt(const Figure& figure, int seat, int x, int y) {
  // Column x of the mirror is column 17 - x of the drawing. In the first figure's sixth row the
  // single skin pixel at column 14 therefore appears at x = 3 for seat 4.
  if (seat == 4) return figure.right[y][kArt - 1 - x];
  const Art& art = seat == 1 ? figure.back : seat == 2 ? figure.right : figure.front;
  return art[y][x];
}

// The default case is the '.' of the legend; WellFormed has already ruled out other characters.
QRgb FigureColour(const Figure& figure, char ch) {
  switch (ch) {
    case 'h':
      return figure.hair;
    case 's':
      return kSkin;
    case 'S':
      return kEar;
    case 'e':
      return kEye;
    case 'm':
      return kMouth;
    case 'c':
      return figure.clothes;
    default:
      return kGround;
  }
}

// The human player: the outline of a figure filled flat, its rim in a darker gray.
QRgb SilhouetteColour(const Figure& figure, int seat, int x, int y) {
  // Points outside the drawing do not count as ground, and the range tests come first so that
  // ArtAt is not asked for them. As a result the shoulders get no dark line where the cell cuts
  // them off: in the back view (0, 17) stays light, while (0, 15), with ground above it, is rim.
  auto ground = [&](int ax, int ay) {
    return ax >= 0 && ax < kArt && ay >= 0 && ay < kArt && ArtAt(figure, seat, ax, ay) == '.';
  };
  if (ground(x, y)) return kGround;
  // Only the four direct neighbours count. In the back view (3, 14) touches ground just
  // diagonally, at (2, 13), and so keeps the lighter gray.
  const bool rim = ground(x - 1, y) || ground(x + 1, y) || ground(x, y - 1) || ground(x, y + 1);
  return rim ? kSilhouetteEdge : kSilhouette;
}

}  // namespace

// Lays the sheet out with player types as columns and seats as rows, so scale 2 gives 200 x 160
// pixels. QImage does not clear its memory, but the frames of the 20 cells together cover the
// whole sheet.
QImage FaceSheet(int scale) {
  QImage sheet(5 * kCell * scale, 4 * kCell * scale, QImage::Format_RGB888);
  for (int seat = 1; seat <= 4; ++seat) {
    for (int type = 1; type <= 5; ++type) {
      // Cell origins stay in drawing pixels, as Plot does the scaling; multiplying by scale here
      // would apply it twice.
      const int left = (type - 1) * kCell;
      const int top = (seat - 1) * kCell;
      DrawCellFrame(sheet, left, top, scale);
      // Types 2 to 5 map to indexes 0 to 3, and type 1 borrows index 3 for its outline. The 3 is a
      // fixed index, so adding or reordering figures changes whose outline the human gets.
      const Figure& figure = kFigures[type == 1 ? 3 : type - 2];
      for (int y = 0; y < kArt; ++y) {
        for (int x = 0; x < kArt; ++x) {
          const QRgb rgb = type == 1 ? SilhouetteColour(figure, seat, x, y)
                                     : FigureColour(figure, ArtAt(figure, seat, x, y));
          // The added 1 steps over the frame, so art columns 0 to 17 land on cell columns 1 to 18.
          // For type 3 in seat 2 the cell starts at (40, 20) and the art at (41, 21), which at
          // scale 2 is sheet pixel (82, 42). Ground pixels are painted too, replacing the same
          // colour from DrawCellFrame.
          Plot(sheet, left + 1 + x, top + 1 + y, rgb, scale);
        }
      }
    }
  }
  return sheet;
}

}  // namespace sprites
