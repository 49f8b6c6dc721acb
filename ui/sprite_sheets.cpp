#include "ui/sprite_sheets.h"

#include <QString>
#include <cmath>

namespace korvani {

namespace {

// One sheet from the resources at `scale`, in a format the surface can be copied from pixel for
// pixel.
QImage LoadSheet(const char* name, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  QImage sheet = QImage(QStringLiteral(":/korvani/art/%1%2.png").arg(QLatin1String(name), suffix))
                     .convertToFormat(QImage::Format_RGB32);
  sheet.setDevicePixelRatio(scale);
  return sheet;
}

DrawnSheet LoadDrawnSheet(const char* name) {
  return {LoadSheet(name, 1), LoadSheet(name, 2), LoadSheet(name, 3)};
}

}  // namespace

SpriteSheets::SpriteSheets()
    : Pieces(LoadDrawnSheet("pieces")),
      Faces(LoadDrawnSheet("faces")),
      Buttons(LoadDrawnSheet("buttons")) {
  Image1 = Pieces[0];
  Image3 = Faces[0];
  Image4 = Buttons[0];
}

SheetChoice ChooseSheet(qreal factor) {
  // A factor within a hair of a whole number is that number: 2.0000001 from a screen's ratio.
  const qreal whole = std::round(factor);
  if (whole >= 1 && std::abs(factor - whole) < 1e-6) {
    const int n = static_cast<int>(whole);
    for (int scale = 3; scale >= 1; --scale) {
      if (n % scale == 0) return {scale, false};
    }
  }
  for (int scale = 1; scale <= 3; ++scale) {
    if (scale > factor) return {scale, true};
  }
  return {3, true};
}

QIcon WindowIcon() {
  QIcon icon(QStringLiteral(":/korvani/art/icon.png"));
  for (int size : {16, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/korvani/art/icon-%1.png").arg(size));
  }
  return icon;
}

}  // namespace korvani
