// The sheets' font, centred writing and palettes.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "tools/sprites/sheets.h"

namespace sprites {

QFont GameFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont LabelFont(int pixelSize) {
  const QString family = QString::fromUtf16(u"BIZ UDPGothic");
  if (!QFontDatabase::families(QFontDatabase::Japanese).contains(family)) return QFont(QString());
  QFont font = GameFont(family, pixelSize);
  font.setWeight(QFont::Bold);
  return font;
}

void DrawCentredText(QImage& target, const QRect& slot, const QString& text, const QFont& font,
                     QColor colour, int levels, double lift) {
  // 1. Write white on black with room to spare, so the red channel is the glyph coverage.
  const QRect box = QFontMetrics(font).boundingRect(text).adjusted(-4, -4, 4, 4);
  QImage canvas(box.size(), QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(-box.left(), -box.top(), text);
  }

  // 2. Find the ink, because the font's own box leaves uneven air around kanji.
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (qRed(canvas.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  if (ink.isEmpty()) return;

  // 3. Blend the ink, centred in the slot, over what is already there.
  const int left = slot.left() + (slot.width() - ink.width()) / 2;
  const int top = slot.top() + (slot.height() - ink.height()) / 2;
  const int steps = std::max(levels - 1, 1);
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      const int raw = qRed(canvas.pixel(ink.left() + x, ink.top() + y));
      // Thin strokes of small kanji come out pale; lifting the coverage makes them read as ink.
      const double cover = std::round(std::pow(raw / 255.0, lift) * steps) / steps;
      if (cover == 0.0) continue;
      const QColor under = target.pixelColor(left + x, top + y);
      auto mix = [cover](int from, int to) { return int(std::lround(from + (to - from) * cover)); };
      target.setPixelColor(
          left + x, top + y,
          QColor(mix(under.red(), colour.red()), mix(under.green(), colour.green()),
                 mix(under.blue(), colour.blue())));
    }
  }
}

QImage ExactPalette(const QImage& image) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  QList<QRgb> table;
  QHash<QRgb, int> index;
  QImage indexed(source.size(), QImage::Format_Indexed8);
  for (int y = 0; y < source.height(); ++y) {
    uchar* line = indexed.scanLine(y);
    for (int x = 0; x < source.width(); ++x) {
      const QRgb rgb = source.pixel(x, y);
      auto found = index.constFind(rgb);
      if (found == index.constEnd()) {
        if (table.size() == 256) return {};
        found = index.insert(rgb, int(table.size()));
        table.append(rgb);
      }
      line[x] = uchar(*found);
    }
  }
  indexed.setColorTable(table);
  return indexed;
}

}  // namespace sprites
