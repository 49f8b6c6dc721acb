#pragma once
// The face the game writes with, on the surface and in its windows.

#include <QFont>
#include <QString>

namespace korvani {

// "ＭＳ Ｐゴシック" where it is installed, else IPAPGothic, else the first Japanese Gothic face
// the system has (any Japanese face as a last resort).
QString GameFontFamily();

// The game's face in regular style, `pixel_size` pixels high (the em, as a point size at 96 dpi
// gives it: 12 pt is 16 pixels).
QFont GameFont(int pixel_size);

}  // namespace korvani
