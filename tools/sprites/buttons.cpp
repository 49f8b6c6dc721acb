// The button sheet: raised gray push buttons with their captions, one per 40 x 24 cell.
#include <array>

#include "tools/sprites/sheets.h"

namespace sprites {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 24;

// Buttons 1..5: start, stop, new game, singles, doubles.
constexpr std::array<const char16_t*, 5> kCaptions = {u"開始", u"中断", u"新規", u"一人", u"二人"};

const QColor kFace{0xC0, 0xC0, 0xC0};
const QColor kLight{0xFF, 0xFF, 0xFF};
const QColor kDark{0x00, 0x00, 0x00};
const QColor kShade{0x80, 0x80, 0x80};  // inner rim along the dark edges, for depth

QColor ButtonPixel(int x, int y) {
  const bool left = x == 0, right = x == kWidth - 1, top = y == 0, bottom = y == kHeight - 1;
  if ((left || right) && (top || bottom)) return QColor(kBackground);  // cut corner
  if (right || bottom) return kDark;
  if (left || top) return kLight;
  if (x == kWidth - 2 || y == kHeight - 2) return kShade;
  return kFace;
}

}  // namespace

QImage ButtonSheet(const QFont& font, int scale) {
  const int width = kWidth * scale;
  const int height = kHeight * scale;
  QImage sheet(width * int(kCaptions.size()), height, QImage::Format_RGB888);
  for (int n = 0; n < int(kCaptions.size()); ++n) {
    // The rims keep their width in surface pixels: each is `scale` pixels wide here.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        sheet.setPixelColor(n * width + x, y, ButtonPixel(x / scale, y / scale));
      }
    }
    // The caption is centred on the face, inside the rims.
    DrawCentredText(sheet,
                    QRect(n * width + scale, scale, (kWidth - 3) * scale, (kHeight - 3) * scale),
                    QString::fromUtf16(kCaptions[n]), font, Qt::black);
  }
  return sheet;
}

}  // namespace sprites
