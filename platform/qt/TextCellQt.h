#pragma once

#include "Color.h"
#include "Font.h"

class QPainter;

// Paints text with its cell's top-left at (x, y): the cell is first filled
// with the brush colour, then the text is drawn in the font's colour with
// its baseline one ascent below y.
void PaintTextCell(QPainter& painter, int x, int y, const String& text, const TFont& font,
                   TColor brush);
