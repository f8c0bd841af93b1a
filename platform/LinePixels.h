#pragma once

// The pixel rule of a one-pixel line, written once for every drawing surface
// that steps lines itself, so that all of them paint what GDI paints.

#include <vector>

struct TLinePixel {
  int X;
  int Y;
  friend bool operator==(const TLinePixel&, const TLinePixel&) = default;
};

// The pixels of a one-pixel line from (x0, y0) to (x1, y1) that lie in
// [0, width) × [0, height), in order from the start. The end point is left
// out, so lines joined end to start paint each pixel once. The line takes
// one pixel for each step along its longer axis (x when both are equal) and,
// across it, the pixel nearest the ideal line; a tie goes to the smaller
// coordinate, up or left, whichever way the line runs. A line with a
// coordinate beyond 2^27 in magnitude has no pixels, as GDI refuses it.
std::vector<TLinePixel> LinePixels(int x0, int y0, int x1, int y1, int width, int height);
