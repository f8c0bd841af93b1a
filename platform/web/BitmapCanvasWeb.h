#pragma once

// A canvas over a raster in the program's own memory, for images: every
// pixel is the layer's, so the chart is the same on every backend.
//
// [x] lines: one pixel wide, end point left out, no anti-aliasing (LinePixels.h)
// [x] rectangles: [left, right) × [top, bottom), pen outline, brush inside
// [x] text on an opaque cell of the brush colour (TextCellWeb.h)
// [x] raster created white, at its set size, by the first drawing call

#include <cstdint>
#include <functional>
#include <vector>

#include "CanvasDriver.h"

// The raster does not exist until the first drawing call (line, rectangle
// or text, even one that paints no pixel); that call creates it white.
// After every drawing call OnChanged runs, so that the owner can repaint.
// Each pixel is a plain colour with 0xFF in its top byte, which is the
// byte order of a browser's RGBA image data.
class TBitmapCanvasDriver final : public TCanvasDriver {
 public:
  TBitmapCanvasDriver(int width, int height, std::function<void()> onChanged);

  bool Created() const { return !pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

  void Line(int x0, int y0, int x1, int y1, const TPen& pen) override;
  void Rectangle(int left, int top, int right, int bottom, const TPen& pen, const TBrush& brush) override;
  void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) override;
  // White outside the raster, and everywhere before it exists.
  TColor Pixel(int x, int y) const override;

 private:
  void Create();
  void Changed();
  void FillClipped(int left, int top, int right, int bottom, TColor colour);

  int width_;
  int height_;
  std::function<void()> onChanged_;
  std::vector<std::uint32_t> pixels_;
};
