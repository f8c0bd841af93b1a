#pragma once

// A canvas over an in-memory raster, for images and for tests and tools.
//
// [x] lines: one pixel wide, end point left out, no anti-aliasing (LinePixels.h)
// [x] rectangles: [left, right) × [top, bottom), pen outline, brush inside
// [x] text on an opaque cell of the brush colour (see FontQt.h)
// [x] raster created white, at its set size, by the first drawing call

#include <QImage>
#include <functional>
#include <memory>

#include "CanvasDriver.h"

// Draws on a QImage in the display's 32-bit format. The image does not exist
// until the first drawing call (line, rectangle or text, even one that paints
// no pixel, such as an empty rectangle); that call creates it white at the
// size set last. After every drawing call OnChanged runs, so that the owner
// can schedule a repaint.
class TBitmapCanvasDriver final : public TCanvasDriver {
 public:
  TBitmapCanvasDriver(int width, int height, std::function<void()> onChanged = {});

  // The size of the raster still to be created; ignored once it exists.
  void SetSize(int width, int height);
  // Runs after every drawing call; may be empty.
  void SetOnChanged(std::function<void()> onChanged);

  // Whether the raster exists, that is whether anything has been drawn.
  bool Created() const { return !image_.isNull(); }
  // The raster; a null image while Created() is false.
  const QImage& Image() const { return image_; }

  void Line(int x0, int y0, int x1, int y1, const TPen& pen) override;
  void Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                 const TBrush& brush) override;
  void Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) override;
  // White outside the raster, and everywhere before it exists.
  TColor Pixel(int x, int y) const override;

 private:
  QImage& Surface();
  void Changed();
  void FillClipped(int left, int top, int right, int bottom, QRgb colour);

  int width_;
  int height_;
  std::function<void()> onChanged_;
  QImage image_;
};

// A standalone canvas over a bitmap, with its driver for reading the raster.
// Driver is owned by Canvas and lives exactly as long as it.
struct BitmapCanvasQt {
  std::unique_ptr<TCanvas> Canvas;
  TBitmapCanvasDriver* Driver = nullptr;
};

// Makes a canvas whose raster will be width × height pixels; onChanged runs
// after each drawing call.
BitmapCanvasQt MakeBitmapCanvas(int width, int height, std::function<void()> onChanged = {});
