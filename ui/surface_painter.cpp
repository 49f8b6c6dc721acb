#include "ui/surface_painter.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <cmath>

#include "game/piece.h"
#include "surface/layout.h"
#include "surface/surface_parts.h"
#include "ui/game_font.h"
#include "ui/surface_background.h"
#include "ui/surface_names.h"

namespace korvani {

namespace {

const QColor kTurnMarker(0xFF, 0xFF, 0x00);
const QColor kHighlight(0xFF, 0x00, 0x00);

// 12 pt and 20 pt at 96 dots per inch.
constexpr int kCountPixels = 16;
constexpr int kStandingPixels = 27;

constexpr int kFaceSize = 20;
// How far a mated mark is moved up and left from the icon it covers.
constexpr int kMarkShift = 5;

}  // namespace

SurfacePainter::SurfacePainter(const SpriteSheets& sheets)
    : sheets_(sheets),
      surface_(kSurfaceSize, kSurfaceSize, QImage::Format_RGB32),
      count_font_(GameFont(kCountPixels)),
      standing_font_(GameFont(kStandingPixels)) {
  surface_.fill(QColor(kBackground));
}

void SurfacePainter::RedrawAll(const Game& game, qreal device_pixel_ratio) {
  const int pixels = static_cast<int>(std::lround(kSurfaceSize * device_pixel_ratio));
  if (surface_.width() != pixels || surface_.devicePixelRatio() != device_pixel_ratio) {
    surface_ = QImage(pixels, pixels, QImage::Format_RGB32);
    surface_.setDevicePixelRatio(device_pixel_ratio);
  }
  QPainter painter(&surface_);

  // 1. The background.
  painter.fillRect(QRect(0, 0, kSurfaceSize, kSurfaceSize), QColor(kBackground));

  // 2. Every board square, an empty one with the empty-square picture.
  const Position& live = game.Board[1];
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      DrawPiece(painter, live.at(x, y), kLayout.CellX[x][y], kLayout.CellY[x][y]);
    }
  }

  // 3. The hands: the unpromoted piece in its holder's Facing, and from two on the count,
  // black over a white shadow; the digits may reach into the next cell.
  for (int kind = 1; kind <= 5; ++kind) {
    for (int y = 10; y <= 13; ++y) {
      const int count = live.at(kind, y);
      if (count < 1) continue;
      const int px = kLayout.CellX[kind][y];
      const int py = kLayout.CellY[kind][y];
      DrawPiece(painter, PieceCode(Facing(SeatOfHandRow(y)), kind), px, py);
      if (count >= 2) {
        const QString digits = QString::number(count);
        DrawText(painter, count_font_, Qt::white, px + 21, py + 21, digits);
        DrawText(painter, count_font_, Qt::black, px + 20, py + 20, digits);
      }
    }
  }

  // The faces, then the standings once a game is over, then the buttons.
  DrawPlayerIcons(painter, game);
  if (game.Finished()) DrawStandings(painter, game);
  DrawButtons(painter, game);
}

void SurfacePainter::HighlightCell(int x, int y) {
  // Four 1-pixel strips on the cell's outermost pixels; the inside stays as it is.
  const int px = kLayout.CellX[x][y];
  const int py = kLayout.CellY[x][y];
  const int last = kCellSize - 1;
  QPainter painter(&surface_);
  painter.fillRect(QRect(px, py, kCellSize, 1), kHighlight);
  painter.fillRect(QRect(px, py + last, kCellSize, 1), kHighlight);
  painter.fillRect(QRect(px, py, 1, kCellSize), kHighlight);
  painter.fillRect(QRect(px + last, py, 1, kCellSize), kHighlight);
}

// Copies the piece-sheet cell of `code` (column the kind, row the Facing) to the 32 x 32 area
// at (px, py).
void SurfacePainter::DrawPiece(QPainter& painter, int code, int px, int py) {
  const QRect from(KindOf(code) * kCellSize, FacingOf(code) * kCellSize, kCellSize, kCellSize);
  DrawSprite(painter, sheets_.Pieces, from, QRect(px, py, kCellSize, kCellSize));
}

// Paints the part `from` of a sheet (in scale-1 sheet pixels) over `to` (in surface pixels),
// from the drawing of the sheet that suits the surface's pixel ratio: copied pixel for pixel
// where it was drawn for that ratio, enlarged by whole pixels where a smaller drawing divides it,
// and only otherwise resampled smoothly, so that every line keeps one width.
void SurfacePainter::DrawSprite(QPainter& painter, const DrawnSheet& sheet, QRect from, QRect to) {
  const qreal factor = surface_.devicePixelRatio() * to.width() / from.width();
  const SheetChoice choice = ChooseSheet(factor);
  const QRect part(from.topLeft() * choice.scale, from.size() * choice.scale);
  if (choice.smooth) {
    // Scaled by averaging over each device pixel, part by part, so that a line comes out the
    // same on every side of a square and nothing of the neighbouring cells bleeds in.
    const QSize pixels(qRound(to.width() * surface_.devicePixelRatio()),
                       qRound(to.height() * surface_.devicePixelRatio()));
    painter.drawImage(to, sheet[choice.scale - 1].copy(part).scaled(pixels, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation));
  } else {
    painter.drawImage(to, sheet[choice.scale - 1], part);
  }
}

// Copies button-sheet cell `image` (1..5) to button slot `slot` (1..3).
void SurfacePainter::DrawButton(QPainter& painter, int slot, int image) {
  const QRect from(kButtonWidth * (image - 1), 0, kButtonWidth, kButtonHeight);
  DrawSprite(painter, sheets_.Buttons, from,
             QRect(kLayout.ButtonX[slot], kLayout.ButtonY[slot], kButtonWidth, kButtonHeight));
}

// The buttons the game state shows (start, new and the mode in setup, stop in play, new after
// the game), each in its slot with its button-sheet cell: 1 開始, 2 中断, 3 新規, 4 一人, 5 二人.
void SurfacePainter::DrawButtons(QPainter& painter, const Game& game) {
  for (const Button button : kAllButtons) {
    if (!ButtonShown(game, button)) continue;
    const int image = button == Button::Start  ? 1
                      : button == Button::Stop ? 2
                      : button == Button::Mode ? 3 + game.GameMode
                                               : 3;
    DrawButton(painter, SlotOf(button), image);
  }
}

// The turn marker behind the face of the seat to move, the four faces enlarged two times, and
// over each mated seat's face the face of the seat that mated it.
void SurfacePainter::DrawPlayerIcons(QPainter& painter, const Game& game) {
  // 1. A 3-pixel yellow border once the face is drawn over it.
  if (game.InPlay()) {
    const int seat = game.SeatToMove();
    painter.fillRect(
        QRect(kLayout.IconX[seat] - 3, kLayout.IconY[seat] - 3, kIconSize + 6, kIconSize + 6),
        kTurnMarker);
  }

  // 2. Every face pixel becomes a 2 x 2 block.
  for (int seat = 1; seat <= 4; ++seat) {
    const QRect from(kFaceSize * (game.PlayerType[seat] - 1), kFaceSize * (seat - 1), kFaceSize,
                     kFaceSize);
    DrawSprite(painter, sheets_.Faces, from,
               QRect(kLayout.IconX[seat], kLayout.IconY[seat], kIconSize, kIconSize));
  }

  // 3. The mater's face as it stands on the surface now, so a mark copied from an icon that is
  // itself marked copies that mark too.
  const qreal ratio = surface_.devicePixelRatio();
  const int size = static_cast<int>(std::lround(kIconSize * ratio));
  for (int seat = 1; seat <= 4; ++seat) {
    const int mater = game.MatedBy[seat];
    if (mater <= 0) continue;
    QImage mark =
        surface_.copy(static_cast<int>(std::lround(kLayout.IconX[mater] * ratio)),
                      static_cast<int>(std::lround(kLayout.IconY[mater] * ratio)), size, size);
    mark.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(kLayout.IconX[seat] - kMarkShift, kLayout.IconY[seat] - kMarkShift),
                      mark);
  }
}

// The places of a finished game over the faces: all white shadows first, then all black
// labels 2 pixels up and left of them. (A stopped game has no places.)
void SurfacePainter::DrawStandings(QPainter& painter, const Game& game) {
  for (int place = 1; place <= 4; ++place) {
    const int seat = game.Standing[place];
    DrawText(painter, standing_font_, Qt::white, kLayout.IconX[seat] + 2, kLayout.IconY[seat] + 2,
             PlaceLabel(game.GameMode, place));
  }
  for (int place = 1; place <= 4; ++place) {
    const int seat = game.Standing[place];
    DrawText(painter, standing_font_, Qt::black, kLayout.IconX[seat], kLayout.IconY[seat],
             PlaceLabel(game.GameMode, place));
  }
}

// Writes `text` with its top-left at (px, py) on a transparent background.
void SurfacePainter::DrawText(QPainter& painter, const QFont& font, QColor colour, int px, int py,
                              const QString& text) {
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QRect(px, py, kSurfaceSize, kSurfaceSize),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

}  // namespace korvani
