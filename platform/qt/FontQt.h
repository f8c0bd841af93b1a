#pragma once

// Qt side of fonts and text cells, shared by every Qt drawing surface.
//
// [x] TFont → QFont at an exact pixel size, no hinting surprises
// [x] Tahoma from Debian's fonts-wine registered at start-up when present
// [x] bold Tahoma drawn from the regular face, emboldened (below 64 pixels per em,
//     where Qt draws glyphs from its cache; larger ones are drawn as outlines, unemboldened)
// [x] text cells measured from the OS/2 table's usWinAscent/usWinDescent

#include <QFont>

#include "Font.h"

class QPainter;

struct TextCellMetrics {
  int Ascent = 0;   // cell top to baseline
  int Descent = 0;  // baseline to cell bottom
  int Height() const { return Ascent + Descent; }
};

// Makes fonts that the system does not list by default, such as the Tahoma
// of Debian's fonts-wine, known to Qt. Safe to call more than once.
void RegisterBundledFonts();

// The Qt font for a TFont: pixel size -Height, bold when asked.
QFont ToQFont(const TFont& font);

// The cell of one line of text in that font, as the classic raster APIs
// measure it.
TextCellMetrics MeasureTextCell(const TFont& font);

// Paints text with its cell's top-left at (x, y): the cell is first filled
// with the brush colour, then the text is drawn in the font's colour with
// its baseline one ascent below y.
void PaintTextCell(QPainter& painter, int x, int y, const String& text, const TFont& font,
                   TColor brush);

QString ToQString(const String& text);
String FromQString(const QString& text);
