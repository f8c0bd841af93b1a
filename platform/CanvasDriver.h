#pragma once

#include "Canvas.h"

// What a backend implements beneath TCanvas. Coordinates are the surface's
// own pixels; colours may be system colours and are resolved at each call.
class TCanvasDriver {
 public:
  virtual ~TCanvasDriver() = default;

  // A one-pixel line from (x0, y0) to (x1, y1), the end point left out.
  virtual void Line(int x0, int y0, int x1, int y1, const TPen& pen) = 0;
  // A rectangle already normalised: left <= right and top <= bottom, covering
  // [left, right) × [top, bottom); outline with the pen, inside with the brush.
  // An empty one paints nothing, but still counts as drawing: a surface not
  // yet created is created by it.
  virtual void Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                         const TBrush& brush) = 0;
  // Text with its cell's top-left at (x, y) on an opaque brush-coloured cell.
  virtual void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) = 0;
  // The plain colour of one pixel; white outside a surface not yet created.
  virtual TColor Pixel(int x, int y) const = 0;
};
