/*
 * Paints lines, rectangles and text cells into one QImage that the drawing methods share. Each of
 * them first calls Surface(), which may create the image, then paints if there is one, and ends
 * with Changed() whether or not a pixel was touched. Pixel() only reads, so it never brings the
 * image into being.
 */
#include "BitmapCanvasQt.h"

#include <QPainter>
#include <algorithm>

#include "ColorQt.h"
#include "FontQt.h"
#include "TextCellQt.h"
#include "LinePixels.h"

namespace {

QRgb ToQRgb(TColor color) {
  const TColor rgb = ColorToRGB(color);
  // qRgb sets the alpha byte to 255, as Format_RGB32 expects: pure red becomes 0xffff0000.
  return qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

}  // namespace

TBitmapCanvasDriver::TBitmapCanvasDriver(int width, int height, std::function<void()> onChanged)
    : width_(width), height_(height), onChanged_(std::move(onChanged)) {}

void TBitmapCanvasDriver::SetSize(int width, int height) {
  if (Created()) return;
  width_ = width;
  height_ = height;
}

void TBitmapCanvasDriver::SetOnChanged(std::function<void()> onChanged) {
  onChanged_ = std::move(onChanged);
}

QImage& TBitmapCanvasDriver::Surface() {
  // With a zero or negative size the image stays null, so callers must test for that, and
  // SetSize() still works afterwards.
  if (!Created() && width_ > 0 && height_ > 0) {
    image_ = QImage(width_, height_, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void TBitmapCanvasDriver::Changed() {
  if (onChanged_) onChanged_();
}

void TBitmapCanvasDriver::FillClipped(int left, int top, int right, int bottom, QRgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width());
  bottom = std::min(bottom, image_.height());
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // Clipping or a thin rectangle can leave left beyond right; the max then makes the range empty
    // instead of reversed.
    std::fill(row + left, row + std::max(left, right), colour);
  }
}

void TBitmapCanvasDriver::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  QImage& image = Surface();
  if (!image.isNull()) {
    const QRgb colour = ToQRgb(pen.Color);
    // The write below checks no bounds, so it relies on pixels within the size passed here.
    for (const TLinePixel& pixel : LinePixels(x0, y0, x1, y1, image.width(), image.height()))
      reinterpret_cast<QRgb*>(image.scanLine(pixel.Y))[pixel.X] = colour;
  }
  Changed();
}

void TBitmapCanvasDriver::Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                                     const TBrush& brush) {
  Surface();
  if (left < right && top < bottom) {
    // The outline is the outermost ring of pixels; the brush fills the rest.
    FillClipped(left, top, right, bottom, ToQRgb(pen.Color));
    // A 3 × 3 rectangle keeps one brush pixel; one or two pixels wide, it is all outline.
    FillClipped(left + 1, top + 1, right - 1, bottom - 1, ToQRgb(brush.Color));
  }
  Changed();
}

void TBitmapCanvasDriver::Text(int x, int y, const String& text, const TFont& font,
                                const TBrush& brush) {
  QImage& image = Surface();
  if (!image.isNull()) {
    // The painter ends with this block, before the callback can read the image.
    QPainter painter(&image);
    PaintTextCell(painter, x, y, text, font, brush.Color);
  }
  Changed();
}

TColor TBitmapCanvasDriver::Pixel(int x, int y) const {
  if (!Created() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return clWhite;
  const QRgb rgb = image_.pixel(x, y);
  return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

BitmapCanvasQt MakeBitmapCanvas(int width, int height, std::function<void()> onChanged) {
  auto driver = std::make_unique<TBitmapCanvasDriver>(width, height, std::move(onChanged));
  // Taken before the move, which leaves driver null.
  TBitmapCanvasDriver* view = driver.get();
  return {std::make_unique<TCanvas>(std::move(driver)), view};
}
