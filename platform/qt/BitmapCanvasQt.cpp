#include "BitmapCanvasQt.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ColorQt.h"
#include "FontQt.h"

namespace {

// GDI refuses coordinates beyond 27 bits; lines past that are not drawn
// here either, which also keeps the line arithmetic below in 64 bits.
constexpr std::int64_t CoordinateLimit = std::int64_t(1) << 27;

bool WithinCoordinateLimit(int value) { return std::llabs(value) <= CoordinateLimit; }

QRgb ToQRgb(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return qRgb(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// The range of steps k in [0, steps) for which start + direction * k lies in
// [0, size), so that a long line only walks over the surface's pixels.
void ClipSteps(std::int64_t start, int direction, std::int64_t size, std::int64_t& first,
               std::int64_t& last) {
  if (direction > 0) {
    first = std::max(first, -start);
    last = std::min(last, size - 1 - start);
  } else {
    first = std::max(first, start - size + 1);
    last = std::min(last, start);
  }
}

}  // namespace

BitmapCanvasDriverQt::BitmapCanvasDriverQt(int width, int height, std::function<void()> onChanged)
    : width_(width), height_(height), onChanged_(std::move(onChanged)) {}

void BitmapCanvasDriverQt::SetSize(int width, int height) {
  if (Created()) return;
  width_ = width;
  height_ = height;
}

void BitmapCanvasDriverQt::SetOnChanged(std::function<void()> onChanged) {
  onChanged_ = std::move(onChanged);
}

QImage& BitmapCanvasDriverQt::Surface() {
  if (!Created() && width_ > 0 && height_ > 0) {
    image_ = QImage(width_, height_, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void BitmapCanvasDriverQt::Changed() {
  if (onChanged_) onChanged_();
}

void BitmapCanvasDriverQt::FillClipped(int left, int top, int right, int bottom, QRgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width());
  bottom = std::min(bottom, image_.height());
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + std::max(left, right), colour);
  }
}

// Pixel k of a line with n = max(|dx|, |dy|) steps lies k steps along the
// major axis and k * minor / n along the other, rounded to the nearest pixel
// with halves going back towards the start. The end point, k = n, is left
// out, so lines joined end to start paint each pixel once.
void BitmapCanvasDriverQt::Line(int x0, int y0, int x1, int y1, const TPen& pen) {
  QImage& image = Surface();
  if (WithinCoordinateLimit(x0) && WithinCoordinateLimit(y0) && WithinCoordinateLimit(x1) &&
      WithinCoordinateLimit(y1) && !image.isNull()) {
    const QRgb colour = ToQRgb(pen.Color);
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int majorDirection = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorDirection = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
    const std::int64_t majorSize = xMajor ? image.width() : image.height();
    const std::int64_t minorSize = xMajor ? image.height() : image.width();
    std::int64_t first = 0, last = steps - 1;
    ClipSteps(majorStart, majorDirection, majorSize, first, last);
    for (std::int64_t k = first; k <= last; ++k) {
      const std::int64_t offset = (2 * k * minor + steps - 1) / (2 * steps);
      const std::int64_t major = majorStart + majorDirection * k;
      const std::int64_t across = minorStart + minorDirection * offset;
      if (across < 0 || across >= minorSize) continue;
      const int x = int(xMajor ? major : across), y = int(xMajor ? across : major);
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    }
  }
  Changed();
}

void BitmapCanvasDriverQt::Rectangle(int left, int top, int right, int bottom, const TPen& pen,
                                     const TBrush& brush) {
  Surface();
  if (left < right && top < bottom) {
    // The outline is the outermost ring of pixels; the brush fills the rest.
    FillClipped(left, top, right, bottom, ToQRgb(pen.Color));
    FillClipped(left + 1, top + 1, right - 1, bottom - 1, ToQRgb(brush.Color));
  }
  Changed();
}

void BitmapCanvasDriverQt::Text(int x, int y, const String& text, const TFont& font,
                                const TBrush& brush) {
  QImage& image = Surface();
  if (!image.isNull()) {
    QPainter painter(&image);
    PaintTextCell(painter, x, y, text, font, brush.Color);
  }
  Changed();
}

TColor BitmapCanvasDriverQt::Pixel(int x, int y) const {
  if (!Created() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return clWhite;
  const QRgb rgb = image_.pixel(x, y);
  return RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

BitmapCanvasQt MakeBitmapCanvas(int width, int height, std::function<void()> onChanged) {
  auto driver = std::make_unique<BitmapCanvasDriverQt>(width, height, std::move(onChanged));
  BitmapCanvasDriverQt* view = driver.get();
  return {std::make_unique<TCanvas>(std::move(driver)), view};
}
