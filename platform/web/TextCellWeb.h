#pragma once

// Text cells, as the classic raster APIs draw them: the cell first filled
// with the brush colour, then the text in the font's colour with its
// baseline one ascent below the cell's top, each character at a whole pixel.

#include <cstdint>
#include <vector>

#include "Color.h"
#include "DomWeb.h"
#include "Font.h"

// Paints the cell on a canvas element, with its top-left at (x, y), within
// the canvas's present clip.
void PaintTextCell(TElement canvas, int x, int y, const String& text, const TFont& font, TColor brush);

// The cell alone as pixels, row by row, each as a plain colour.
struct TextCellPixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};
TextCellPixels RenderTextCell(const String& text, const TFont& font, TColor brush);
