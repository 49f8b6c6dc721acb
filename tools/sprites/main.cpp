// korvani-sprites paints the game's artwork: the piece, face and button sheets and the icons.
// To regenerate the files in the source tree, run it from the top of the tree:
//   korvani-sprites ui/art
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "tools/sprites/sheets.h"
#include "ui/game_font.h"

namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (image.isNull() || !image.save(path, "PNG")) {
    std::fprintf(stderr, "korvani-sprites: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: korvani-sprites OUTPUT-FOLDER\n");
    return 2;
  }
  const QDir folder(args[1]);
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "korvani-sprites: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  // Without a Japanese face the pieces and buttons would carry empty boxes.
  const QString family = korvani::GameFontFamily();
  if (family.isEmpty()) {
    std::fprintf(stderr, "korvani-sprites: no Japanese font installed\n");
    return 1;
  }

  // The piece sheet keeps to a 256-colour palette, the window icon to a handful of colours.
  bool ok = Save(sprites::ExactPalette(sprites::PieceSheet(sprites::GameFont(family, 12))), folder,
                 "pieces.png");
  ok = Save(sprites::FaceSheet(), folder, "faces.png") && ok;
  ok = Save(sprites::ButtonSheet(sprites::GameFont(family, 12)), folder, "buttons.png") && ok;
  ok = Save(sprites::ExactPalette(sprites::WindowIcon(32)), folder, "icon.png") && ok;
  for (const int size : {16, 48, 64, 128, 256}) {
    ok = Save(sprites::ExactPalette(sprites::WindowIcon(size)), folder,
              QStringLiteral("icon-%1.png").arg(size)) &&
         ok;
  }
  return ok ? 0 : 1;
}
