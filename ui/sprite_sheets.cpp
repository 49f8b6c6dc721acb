#include "ui/sprite_sheets.h"

#include <QString>

namespace korvani {

namespace {

// One sheet from the resources, in a format the surface can be copied from pixel for pixel.
QImage LoadSheet(const char* name) {
  return QImage(QStringLiteral(":/korvani/art/%1.png").arg(QLatin1String(name)))
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

SpriteSheets::SpriteSheets()
    : Image1(LoadSheet("pieces")), Image3(LoadSheet("faces")), Image4(LoadSheet("buttons")) {}

QIcon WindowIcon() {
  QIcon icon(QStringLiteral(":/korvani/art/icon.png"));
  for (int size : {16, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/korvani/art/icon-%1.png").arg(size));
  }
  return icon;
}

}  // namespace korvani
