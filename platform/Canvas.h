#pragma once

#include <memory>

#include "Color.h"
#include "Font.h"
#include "String.h"

// The pen draws lines and outlines one pixel wide, solid, in its colour.
struct TPen {
  TColor Color = clBlack;
};

struct TBrush {
  TColor Color = clWhite;
};

class TCanvasDriver;

// A drawing surface with a pen position, a pen, a brush and a font.
// Pixel rules are those of the classic raster APIs, so that every backend
// produces the same pixels: a line leaves out its end point, a rectangle is
// normalised and covers x in [left, right) and y in [top, bottom), outlined
// with the pen and filled with the brush; nothing is anti-aliased.
class TCanvas {
 public:
  explicit TCanvas(std::unique_ptr<TCanvasDriver> driver);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Sets the current pen position; draws nothing.
  void MoveTo(int X, int Y);
  // Draws a line with the pen from the pen position to (X, Y), without that
  // end point, and makes (X, Y) the pen position.
  void LineTo(int X, int Y);
  // Draws Text in Font with the top-left corner of its text cell at (X, Y),
  // on a cell first filled with the brush colour.
  void TextOut(int X, int Y, const String& Text);
  // Outlines the rectangle between the two corners with the pen and fills
  // its inside with the brush; the corners may come in any order.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  // The plain colour of one pixel as it stands on the surface now.
  TColor Pixel(int X, int Y) const;

  int PenX() const { return penX_; }
  int PenY() const { return penY_; }

 private:
  std::unique_ptr<TCanvasDriver> driver_;
  int penX_ = 0;
  int penY_ = 0;
};
