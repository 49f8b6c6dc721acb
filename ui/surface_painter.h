#pragma once
// Paints the 416 x 416 play surface from the live position and the match state: board, hands
// with their counts, face icons with the turn marker and mated marks, standings and buttons.
// There is no retained scene: every change is a whole repaint, sometimes followed by one red
// cell frame.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "game/game.h"
#include "ui/sprite_sheets.h"

namespace korvani {

class SurfacePainter {
 public:
  // Paints from `sheets`, which must outlive the painter.
  explicit SurfacePainter(const SpriteSheets& sheets);

  // Repaints the whole surface from Board level 1 and the match state. The surface gets
  // `device_pixel_ratio` image pixels per surface pixel, so that text and sprites stay sharp on
  // a HiDPI screen (the sprites from the sheets drawn for that scale); coordinates stay surface
  // pixels.
  void RedrawAll(const Game& game, qreal device_pixel_ratio = 1.0);

  // Draws the 1-pixel red frame round grid cell (x 1..9, y 1..13); it lasts until the next
  // RedrawAll.
  void HighlightCell(int x, int y);

  // What has been painted so far.
  const QImage& surface() const { return surface_; }

 private:
  void DrawPiece(QPainter& painter, int code, int px, int py);
  void DrawSprite(QPainter& painter, const DrawnSheet& sheet, QRect from, QRect to);
  void DrawButton(QPainter& painter, int slot, int image);
  void DrawButtons(QPainter& painter, const Game& game);
  void DrawPlayerIcons(QPainter& painter, const Game& game);
  void DrawStandings(QPainter& painter, const Game& game);
  void DrawText(QPainter& painter, const QFont& font, QColor colour, int px, int py,
                const QString& text);

  const SpriteSheets& sheets_;
  QImage surface_;
  QFont count_font_;
  QFont standing_font_;
};

}  // namespace korvani
