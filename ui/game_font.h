#pragma once
// The face the game writes with, on the surface and in its windows.

#include <QFont>
#include <QString>

namespace korvani {

// "ＭＳ Ｐゴシック" where it is installed (under its Japanese or its English name), else
// IPAPGothic, else the first Japanese Gothic face the system has (any Japanese face as a last
// resort); empty when the system has no Japanese face at all. The sprite sheets are drawn with
// the same choice.
QString GameFontFamily();

// The game's face in regular style, `pixel_size` pixels high (the em, as a point size at 96 dpi
// gives it: 12 pt is 16 pixels).
QFont GameFont(int pixel_size);

}  // namespace korvani
