#pragma once

// The raster behind an image: a 32-bit top-down DIB section, created white
// at the first drawing, kept for the image's whole life.

#include "WindowsWin32.h"

#include <cstdint>
#include <functional>

#include "GdiCanvasWin32.h"

class TBitmapCanvasDriver final : public TGdiCanvasDriver {
 public:
  // Changed runs after every drawing call; it may be empty.
  TBitmapCanvasDriver(int width, int height, std::function<void()> changed);
  ~TBitmapCanvasDriver() override;
  TBitmapCanvasDriver(const TBitmapCanvasDriver&) = delete;
  TBitmapCanvasDriver& operator=(const TBitmapCanvasDriver&) = delete;

  TColor Pixel(int x, int y) const override;

  // The memory DC holding the raster, or null before the first drawing.
  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  HDC BeginDrawing() override;
  void EndDrawing(HDC dc) override;

 private:
  void Create();

  int width_;
  int height_;
  std::function<void()> changed_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};
