// korvani-sprites paints the game's artwork: the piece, face and button sheets and the icons.
// To regenerate the files in the source tree, run it from the top of the tree (it needs the
// Debian packages fonts-ipafont-gothic and fonts-morisawa-bizud-gothic):
//   QT_QPA_PLATFORM=offscreen korvani-sprites ui/art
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
  // The piece labels need their own face; another would silently change every piece.
  if (sprites::LabelFont(12).family().isEmpty()) {
    std::fprintf(stderr,
                 "korvani-sprites: the label face BIZ UDPGothic is not installed "
                 "(Debian: fonts-morisawa-bizud-gothic)\n");
    return 1;
  }

  // Each sheet at scales 1, 2 and 3 ("pieces.png", "pieces@2x.png", ...), its captions in the
  // 12-pixel faces at that scale: the game's face on the buttons, the label face on the pieces. The
  // piece sheet keeps to a 256-colour palette, the window icon to a handful of colours.
  bool ok = true;
  for (const int scale : {1, 2, 3}) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QFont font = sprites::GameFont(family, 12 * scale);
    ok = Save(sprites::ExactPalette(sprites::PieceSheet(sprites::LabelFont(12 * scale), scale)),
              folder, QStringLiteral("pieces%1.png").arg(suffix)) &&
         ok;
    ok = Save(sprites::FaceSheet(scale), folder, QStringLiteral("faces%1.png").arg(suffix)) && ok;
    ok = Save(sprites::ButtonSheet(font, scale), folder,
              QStringLiteral("buttons%1.png").arg(suffix)) &&
         ok;
  }
  ok = Save(sprites::ExactPalette(sprites::WindowIcon(32)), folder, "icon.png") && ok;
  for (const int size : {16, 48, 64, 128, 256}) {
    ok = Save(sprites::ExactPalette(sprites::WindowIcon(size)), folder,
              QStringLiteral("icon-%1.png").arg(size)) &&
         ok;
  }
  return ok ? 0 : 1;
}
