#pragma once
// The background colour of the play surface, #BB7000. The painter fills the surface with it, and
// the sprite-sheet generator paints it into the cut corners of the faces and buttons, so that
// they blend into the surface.

#include <QRgb>

namespace korvani {

inline constexpr QRgb kBackground = 0xFFBB7000;

}  // namespace korvani
