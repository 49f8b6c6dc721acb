// The artwork of the play surface: one painter per sheet, plus the glyph helpers they share.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "ui/surface_background.h"

namespace sprites {

// The surface background, which also shows in the cut corners of faces and buttons.
using korvani::kBackground;

// The game's face (korvani::GameFontFamily) at `pixelSize`, hinted for the small sheet cells.
QFont GameFont(const QString& family, int pixelSize);

// The face of the piece labels: "BIZ UDPゴシック" (Debian's fonts-morisawa-bizud-gothic), a
// face drawn to stay legible small, in its bold weight, `pixelSize` pixels high; a font with an
// empty family when it is not installed.
QFont LabelFont(int pixelSize);

// Writes `text` in `colour` centred on the ink of its glyphs inside `slot` of an RGB32 image.
// Coverage is cut to `levels` steps so that a sheet keeps to a small palette, after raising it
// to the power `lift`: below 1 the pale edges of thin strokes darken.
void DrawCentredText(QImage& target, const QRect& slot, const QString& text, const QFont& font,
                     QColor colour, int levels = 256, double lift = 0.6);

// The same picture with an exact colour table, transparency included; empty if it holds
// more than 256 colours.
QImage ExactPalette(const QImage& image);

// The sheets at `scale` 1, 2 or 3: every size below times the scale, drawn from the same
// shapes at the finer grain (the caption font is the caller's, `scale` times larger).
QImage PieceSheet(const QFont& font, int scale);   // 320 x 128, kind by column, Facing by row
QImage FaceSheet(int scale);                       // 100 x 80, PlayerType by column, seat by row
QImage ButtonSheet(const QFont& font, int scale);  // 200 x 24, buttons 1..5
QImage WindowIcon(int size);                       // size x size, transparent margin

}  // namespace sprites
