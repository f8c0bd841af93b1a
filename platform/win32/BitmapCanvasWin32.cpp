// The image's raster on GDI.
//
// [x] a DIB section of the image's size, white, made at the first drawing
// [x] every drawing call reported, so the image repaints from the raster
// [x] pixels read straight from the DIB's memory

#include "BitmapCanvasWin32.h"

#include <cstring>

TBitmapCanvasDriver::TBitmapCanvasDriver(int width, int height, std::function<void()> changed)
    : width_(width), height_(height), changed_(std::move(changed)) {}

TBitmapCanvasDriver::~TBitmapCanvasDriver() {
  if (!dc_) return;
  SelectObject(dc_, previousBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void TBitmapCanvasDriver::Create() {
  if (dc_ || width_ <= 0 || height_ <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // negative: rows run top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return;
  const HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) {
    DeleteObject(bitmap);
    return;
  }
  std::memset(bits, 0xFF, std::size_t(width_) * std::size_t(height_) * 4);
  bitmap_ = bitmap;
  dc_ = dc;
  bits_ = static_cast<std::uint32_t*>(bits);
  previousBitmap_ = SelectObject(dc_, bitmap_);
}

HDC TBitmapCanvasDriver::BeginDrawing() {
  Create();
  return dc_;
}

void TBitmapCanvasDriver::EndDrawing(HDC) {
  if (changed_) changed_();
}

TColor TBitmapCanvasDriver::Pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return clWhite;
  GdiFlush();
  // A DIB pixel is 0x00RRGGBB; a layer colour has red in the lowest byte.
  const std::uint32_t pixel = bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  return RGBColor(std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel));
}
