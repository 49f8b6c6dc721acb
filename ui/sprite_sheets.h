#pragma once
// The three sprite sheets the surface is painted from, and the window icon, as compiled in.

#include <QIcon>
#include <QImage>

namespace korvani {

struct SpriteSheets {
  // Loads the sheets from the program's resources.
  SpriteSheets();

  // The piece sheet: 10 x 4 cells of 32 x 32, column the PieceKind, row the Facing.
  QImage Image1;
  // The face sheet: 5 x 4 cells of 20 x 20, column the PlayerType, row the seat.
  QImage Image3;
  // The button sheet: one row of 40 x 24 cells, "開始", "中断", "新規", "一人", "二人".
  QImage Image4;
};

// The window icon of both windows, in every size it was drawn at.
QIcon WindowIcon();

}  // namespace korvani
