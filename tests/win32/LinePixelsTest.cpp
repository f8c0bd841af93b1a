#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "LinePixels.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

struct Line {
  int x0, y0, x1, y1;
};

// A white 32-bit DIB with a black one-pixel pen, drawn on by GDI itself.
class GdiRaster {
 public:
  GdiRaster() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    pen_ = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    previousPen_ = SelectObject(dc_, pen_);
  }
  ~GdiRaster() {
    SelectObject(dc_, previousPen_);
    SelectObject(dc_, previousBitmap_);
    DeleteObject(pen_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  GdiRaster(const GdiRaster&) = delete;
  GdiRaster& operator=(const GdiRaster&) = delete;

  bool Ready() const { return bits_ != nullptr; }

  // The pixels GDI paints for the line, row by row.
  std::vector<TLinePixel> Draw(const Line& line) {
    std::fill(bits_, bits_ + kWidth * kHeight, 0xFFFFFFu);
    MoveToEx(dc_, line.x0, line.y0, nullptr);
    LineTo(dc_, line.x1, line.y1);
    GdiFlush();
    std::vector<TLinePixel> painted;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if ((bits_[y * kWidth + x] & 0xFFFFFFu) != 0xFFFFFFu) painted.push_back({x, y});
    return painted;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  HPEN pen_ = nullptr;
  HGDIOBJ previousPen_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Every line from the raster's middle to a point at most 12 pixels away in
// each direction: all eight octants and the axes and diagonals between them,
// the short lines of one and two pixels, and every slope whose steps tie
// halfway between two pixels. Then long lines with ties far from their
// start, and lines that leave the raster or start outside it.
std::vector<Line> Lines() {
  std::vector<Line> lines;
  const int x = kWidth / 2, y = kHeight / 2;
  for (int dy = -12; dy <= 12; ++dy)
    for (int dx = -12; dx <= 12; ++dx) lines.push_back({x, y, x + dx, y + dy});
  const Line more[] = {
      {0, 0, 95, 1},    {95, 1, 0, 0},    {0, 79, 95, 78},  {95, 78, 0, 79},  {0, 0, 1, 79},
      {1, 79, 0, 0},    {94, 0, 95, 79},  {95, 79, 94, 0},  {3, 7, 91, 51},   {91, 51, 3, 7},
      {3, 51, 91, 7},   {91, 7, 3, 51},   {10, 2, 54, 78},  {54, 78, 10, 2},  {54, 2, 10, 78},
      {10, 78, 54, 2},  {-40, -7, 130, 30}, {130, 30, -40, -7}, {-40, 90, 130, 3}, {50, -200, 20, 200},
      {20, 200, 50, -200}, {-1000, 41, 1000, 40}, {47, -1000, 48, 1000}, {-5, -5, 0, 0},
  };
  lines.insert(lines.end(), std::begin(more), std::end(more));
  return lines;
}

TEST(LinePixels, AreThePixelsGdiPaints) {
  GdiRaster raster;
  ASSERT_TRUE(raster.Ready());
  int wrong = 0;
  for (const Line& line : Lines()) {
    std::vector<TLinePixel> expected = LinePixels(line.x0, line.y0, line.x1, line.y1, kWidth, kHeight);
    std::sort(expected.begin(), expected.end(),
              [](const TLinePixel& a, const TLinePixel& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    if (raster.Draw(line) == expected) continue;
    if (++wrong <= 10)
      ADD_FAILURE() << "(" << line.x0 << ", " << line.y0 << ") to (" << line.x1 << ", " << line.y1
                    << ") differs from what GDI paints";
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
