/*
 * Draws lines, rectangles and text into an array of pixels, stored row after row. Each drawing
 * call makes the raster if there is none yet, paints, and then runs the owner's callback, even
 * when no pixel was painted.
 */
#include "BitmapCanvasWeb.h"

#include <algorithm>

#include "LinePixels.h"
#include "TextCellWeb.h"

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;

std::uint32_t RasterPixel(TColor colour) { return ColorToRGB(colour) | Opaque; }

}  // namespace

TBitmapCanvasDriver::TBitmapCanvasDriver(int width, int height, std::function<void()> onChanged)
    : width_(width), height_(height), onChanged_(std::move(onChanged)) {}

void TBitmapCanvasDriver::Create() {
  // A raster that exists keeps its pixels. With a zero or negative size none is made, and the
  // drawing calls paint nothing.
  if (!Created() && width_ > 0 && height_ > 0)
    pixels_.assign(std::size_t(width_) * std::size_t(height_), RasterPixel(clWhite));
}

void TBitmapCanvasDriver::Changed() {
  if (onChanged_) onChanged_();
}

void TBitmapCanvasDriver::FillClipped(int left, int top, int right, int bottom, TColor colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  const std::uint32_t pixel = RasterPixel(colour);
  // For a rectangle off the left side, say from -8 to -3, left becomes 0 and the count would be
  // -3; it is held at 0.
  for (int y = top; y < bottom; ++y)
    std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width_ + left, std::max(right - left, 0), pixel);
}

void TBitmapCanvasDriver::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  Create();
  if (Created()) {
    const std::uint32_t colour = RasterPixel(pen.Color);
    for (const TLinePixel& pixel : LinePixels(x0, y0, x1, y1, width_, height_))
      pixels_[std::size_t(pixel.Y) * std::size_t(width_) + std::size_t(pixel.X)] = colour;
  }
  Changed();
}

void TBitmapCanvasDriver::Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                                    const TBrush& brush) {
  Create();
  if (Created() && left < right && top < bottom) {
    // The outline is the outermost ring of pixels; the brush fills the rest.
    FillClipped(left, top, right, bottom, pen.Color);
    // A 5 by 4 rectangle gets 20 pen pixels, then 6 brush pixels inside, which leaves a ring of
    // 14. At a width or height of 1 or 2 the inside is empty and only the pen shows.
    FillClipped(left + 1, top + 1, right - 1, bottom - 1, brush.Color);
  }
  Changed();
}

void TBitmapCanvasDriver::Text(int x, int y, const String& text, const TFont& font, const TBrush& brush) {
  Create();
  if (Created()) {
    const TextCellPixels cell = RenderTextCell(text, font, brush.Color);
    // Starts at the first row inside the raster: with y at -3, row 3 of the cell lands on raster
    // row 0. Columns go the same way.
    for (int row = std::max(0, -y); row < cell.Height && y + row < height_; ++row)
      for (int column = std::max(0, -x); column < cell.Width && x + column < width_; ++column)
        pixels_[std::size_t(y + row) * std::size_t(width_) + std::size_t(x + column)] =
            cell.Pixels[std::size_t(row) * std::size_t(cell.Width) + std::size_t(column)] | Opaque;
  }
  Changed();
}

TColor TBitmapCanvasDriver::Pixel(int x, int y) const {
  if (!Created() || x < 0 || y < 0 || x >= width_ || y >= height_) return clWhite;
  return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & ~Opaque;
}
