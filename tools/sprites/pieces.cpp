// The piece sheet: every cell a whole board square, with the piece of that kind on it.
#include <array>
#include <cmath>

#include "game/notation.h"
#include "tools/sprites/sheets.h"

namespace sprites {
namespace {

constexpr int kCell = 32;
const QColor kGrid{0x00, 0x00, 0x00};
const QColor kSquare{0xFF, 0xB6, 0x00};
const QColor kEdge{0x48, 0x48, 0x00};  // outline of every piece, shadow of a face-up one
const QColor kWood{0xFF, 0xE0, 0xA0};  // lighter than the square, so the piece stands out

constexpr int kPromotedPawn = 6;
constexpr int kFallenKing = 9;

// Half the width of the upright piece at height y of the cell (in surface pixels, from the
// cell's top), 0 above and below it. The point widens two pixels per row and runs smooth at a
// finer scale; the sides widen by one pixel towards the base.
double HalfWidth(double y) {
  if (y < 2 || y >= 30) return 0;
  if (y < 7) return 2 * y - 4;
  return 10 + (int(y) - 7) * 2 / 23;
}

// Whether the point (x, y) of the cell, in surface pixels, lies on the upright piece. The
// piece is centred on x = 15 so that it and its 2-pixel shadow sit in the middle of the square.
bool InPiece(double x, double y) {
  const double half = HalfWidth(y);
  return half > 0 && std::abs(x - 15) < half;
}

// One upright cell at `scale` pixels per surface pixel: kind 0 is the bare square. Each sheet
// pixel takes the colour of the shape at its centre, so at scale 1 this is the drawing pixel
// for pixel, and at 2 and 3 the same drawing at a finer grain.
QImage UprightCell(int kind, const QFont& font, int scale) {
  const int size = kCell * scale;
  const double step = 1.0 / scale;  // one sheet pixel, in surface pixels
  QImage cell(size, size, QImage::Format_RGB32);
  cell.fill(kGrid);
  for (int y = scale; y < size - scale; ++y) {
    for (int x = scale; x < size - scale; ++x) cell.setPixelColor(x, y, kSquare);
  }
  if (kind == 0) return cell;

  // The outline is one surface pixel wide and the shadow two, to the right of the piece.
  const QColor shadow = kind == kFallenKing ? kGrid : kEdge;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double cx = (x + 0.5) * step;
      const double cy = (y + 0.5) * step;
      if (InPiece(cx, cy)) {
        const bool edge = !InPiece(cx - 1, cy) || !InPiece(cx + 1, cy) || !InPiece(cx, cy - 1) ||
                          !InPiece(cx, cy + 1);
        cell.setPixelColor(x, y, edge ? kEdge : kWood);
        continue;
      }
      for (int k = 1; k <= 2 * scale; ++k) {
        if (InPiece(cx - k * step, cy)) {
          cell.setPixelColor(x, y, shadow);
          break;
        }
      }
    }
  }
  if (kind == kFallenKing) return cell;

  // The upper character sits under the point, the lower one on the base, in the bold label
  // face: its strokes are full enough to need no lift, which would clog the dense 銀 and 龍.
  // Few coverage steps keep the whole sheet within its palette.
  // The kind's label, written top to bottom.
  const std::string_view label = korvani::PieceLabel(kind);
  const QString name = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  const QColor ink = kind == kPromotedPawn ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::black);
  constexpr double kNoLift = 1.0;
  DrawCentredText(cell, QRect(3 * scale, 6 * scale, 24 * scale, 11 * scale), name.left(1), font,
                  ink, 16, kNoLift);
  DrawCentredText(cell, QRect(3 * scale, 17 * scale, 24 * scale, 12 * scale), name.mid(1), font,
                  ink, 16, kNoLift);
  return cell;
}

// The cell turned `turns` quarter turns clockwise.
QImage Turned(const QImage& cell, int turns) {
  const int size = cell.width();
  QImage out = cell;
  for (int t = 0; t < turns; ++t) {
    const QImage from = out;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) out.setPixel(size - 1 - y, x, from.pixel(x, y));
    }
  }
  return out;
}

}  // namespace

QImage PieceSheet(const QFont& font, int scale) {
  const int size = kCell * scale;
  QImage sheet(10 * size, 4 * size, QImage::Format_RGB32);
  for (int kind = 0; kind <= 9; ++kind) {
    const QImage upright = UprightCell(kind, font, scale);
    for (int facing = 0; facing < 4; ++facing) {
      const QImage cell = Turned(upright, facing);
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          sheet.setPixel(kind * size + x, facing * size + y, cell.pixel(x, y));
        }
      }
    }
  }
  return sheet;
}

}  // namespace sprites
