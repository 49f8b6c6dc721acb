// The window icon: a square in a transparent margin, split along its diagonals into a white
// top, an olive bottom and yellow sides. Each size is drawn for itself, not scaled.
#include <algorithm>
#include <cmath>

#include "tools/sprites/sheets.h"

namespace sprites {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kOlive = 0xFF808000;

}  // namespace

QImage WindowIcon(int size) {
  const int margin = std::max(1, size / 16);
  const int line = std::max(1, int(std::lround(size / 32.0)));  // width of outline and diagonals
  const double centre = size / 2.0;

  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  for (int y = margin; y < size - margin; ++y) {
    for (int x = margin; x < size - margin; ++x) {
      const bool outline = x < margin + line || x >= size - margin - line || y < margin + line ||
                           y >= size - margin - line;
      // Offsets of the pixel's centre from the icon's centre: on a diagonal |u| = |v|.
      const double u = x + 0.5 - centre;
      const double v = y + 0.5 - centre;
      const bool diagonal = std::abs(std::abs(u) - std::abs(v)) < line / std::sqrt(2.0);
      QRgb rgb = kYellow;  // the left and right triangles
      if (std::abs(v) > std::abs(u)) rgb = v < 0 ? kWhite : kOlive;
      if (outline || diagonal) rgb = kBlack;
      icon.setPixel(x, y, rgb);
    }
  }
  return icon;
}

}  // namespace sprites
