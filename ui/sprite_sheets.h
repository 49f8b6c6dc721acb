#pragma once
// The three sprite sheets the surface is painted from, and the window icon, as compiled in.
// Each sheet is drawn at scales 1, 2 and 3, so that a HiDPI screen gets pictures drawn for it.

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QtGlobal>
#include <array>

namespace korvani {

// One sheet as drawn at scales 1, 2 and 3 (index scale - 1).
using DrawnSheet = std::array<QImage, 3>;

struct SpriteSheets {
  // Loads the sheets from the program's resources.
  SpriteSheets();

  // The piece sheet: 10 x 4 cells of 32 x 32, column the PieceKind, row the Facing.
  QImage Image1;
  // The face sheet: 5 x 4 cells of 20 x 20, column the PlayerType, row the seat.
  QImage Image3;
  // The button sheet: one row of 40 x 24 cells, "開始", "中断", "新規", "一人", "二人".
  QImage Image4;

  // The same three sheets at every scale; scale 1 is Image1, Image3 and Image4.
  DrawnSheet Pieces;
  DrawnSheet Faces;
  DrawnSheet Buttons;
};

// The drawing of a sheet to paint with, and how.
struct SheetChoice {
  int scale;    // 1, 2 or 3: the sheet drawn at that scale
  bool smooth;  // whether it is resampled smoothly (true) or copied and enlarged by whole pixels
};

// Which drawing to use when one pixel of the scale-1 sheet is to cover `factor` device pixels:
// at a whole factor the largest drawing that divides it, copied pixel for pixel or enlarged by
// whole pixels; otherwise the smallest drawing larger than the factor, scaled down smoothly
// (above 3, the largest, scaled smoothly).
SheetChoice ChooseSheet(qreal factor);

// The window icon of both windows, in every size it was drawn at.
QIcon WindowIcon();

}  // namespace korvani
