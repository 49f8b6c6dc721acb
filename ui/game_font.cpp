#include "ui/game_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace korvani {

QString GameFontFamily() {
  // 1. The faces the game was drawn for, in order of preference.
  const QStringList installed = QFontDatabase::families();
  for (const QString& wanted : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")}) {
    if (installed.contains(wanted)) return wanted;
  }
  // 2. Any Gothic face with the Japanese characters, then any Japanese face at all.
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  for (const QString& family : japanese) {
    if (family.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
        family.contains(QStringLiteral("ゴシック"))) {
      return family;
    }
  }
  return japanese.isEmpty() ? QString() : japanese.first();
}

QFont GameFont(int pixel_size) {
  QFont font(GameFontFamily());
  font.setStyle(QFont::StyleNormal);
  font.setWeight(QFont::Normal);
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace korvani
