// The piece sheet: every cell a whole board square, with the piece of that kind on it.
#include <array>

#include "tools/sprites/sheets.h"

namespace sprites {
namespace {

constexpr int kCell = 32;
const QColor kGrid{0x00, 0x00, 0x00};
const QColor kSquare{0xFF, 0xB6, 0x00};
const QColor kEdge{0x48, 0x48, 0x00};  // outline of every piece, shadow of a face-up one
const QColor kWood{0xFF, 0xE0, 0xA0};  // lighter than the square, so the piece stands out

// Names by PieceKind 1..8, written top to bottom.
constexpr std::array<const char16_t*, 8> kNames = {u"歩兵", u"銀将", u"飛車", u"王将",
                                                   u"金将", u"と金", u"成銀", u"龍王"};
constexpr int kPromotedPawn = 6;
constexpr int kFallenKing = 9;

// Half the width of the upright piece in row y of the cell, 0 above and below it. The piece
// is centred on x = 14.5 so that it and its 2-pixel shadow sit in the middle of the square.
int HalfWidth(int y) {
  if (y < 2 || y > 29) return 0;
  if (y <= 6) return 1 + 2 * (y - 2);  // the point: two pixels out per row
  return 10 + (y - 7) * 2 / 23;        // the sides widen by one pixel towards the base
}

bool InPiece(int x, int y) {
  const int half = HalfWidth(y);
  return half > 0 && x >= 15 - half && x <= 14 + half;
}

// One upright cell: kind 0 is the bare square.
QImage UprightCell(int kind, const QFont& font) {
  QImage cell(kCell, kCell, QImage::Format_RGB32);
  cell.fill(kGrid);
  for (int y = 1; y < kCell - 1; ++y) {
    for (int x = 1; x < kCell - 1; ++x) cell.setPixelColor(x, y, kSquare);
  }
  if (kind == 0) return cell;

  const QColor shadow = kind == kFallenKing ? kGrid : kEdge;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (InPiece(x, y)) {
        const bool edge =
            !InPiece(x - 1, y) || !InPiece(x + 1, y) || !InPiece(x, y - 1) || !InPiece(x, y + 1);
        cell.setPixelColor(x, y, edge ? kEdge : kWood);
      } else if (InPiece(x - 1, y) || InPiece(x - 2, y)) {
        cell.setPixelColor(x, y, shadow);
      }
    }
  }
  if (kind == kFallenKing) return cell;

  // The upper character sits under the point, the lower one on the base. Few coverage steps
  // keep the whole sheet within its palette.
  const QString name = QString::fromUtf16(kNames[kind - 1]);
  const QColor ink = kind == kPromotedPawn ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::black);
  DrawCentredText(cell, QRect(3, 6, 24, 11), name.left(1), font, ink, 16);
  DrawCentredText(cell, QRect(3, 17, 24, 12), name.mid(1), font, ink, 16);
  return cell;
}

// The cell turned `turns` quarter turns clockwise.
QImage Turned(const QImage& cell, int turns) {
  QImage out = cell;
  for (int t = 0; t < turns; ++t) {
    const QImage from = out;
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) out.setPixel(kCell - 1 - y, x, from.pixel(x, y));
    }
  }
  return out;
}

}  // namespace

QImage PieceSheet(const QFont& font) {
  QImage sheet(10 * kCell, 4 * kCell, QImage::Format_RGB32);
  for (int kind = 0; kind <= 9; ++kind) {
    const QImage upright = UprightCell(kind, font);
    for (int facing = 0; facing < 4; ++facing) {
      const QImage cell = Turned(upright, facing);
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          sheet.setPixel(kind * kCell + x, facing * kCell + y, cell.pixel(x, y));
        }
      }
    }
  }
  return sheet;
}

}  // namespace sprites
