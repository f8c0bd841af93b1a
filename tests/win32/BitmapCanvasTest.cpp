/*
 * Draws lines, rectangles and text through a TCanvas on a bitmap driver and reads the result back
 * pixel by pixel. For the shapes, each drawing goes both to the canvas and to a plain array of
 * colours that works out the same shape in software, and the two are compared after the last
 * drawing, so overlapping shapes must agree as well. The other tests check when the raster comes
 * into being and that text is painted in two flat colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BitmapCanvasWin32.h"
#include "Canvas.h"
#include "FontWin32.h"

namespace {

constexpr int kWidth = 554;
constexpr int kHeight = 193;

// What the surface should hold, by the classic raster rules: a line leaves
// out its end point, a rectangle covers [left, right) × [top, bottom) with
// its outermost ring in the pen colour. Lines here run along a row, a column
// or a diagonal, whose pixels no rasteriser can disagree about.
class ExpectedRaster {
 public:
  ExpectedRaster() : pixels_(std::size_t(kWidth) * kHeight, clWhite) {}

  void Line(int x0, int y0, int x1, int y1, TColor pen) {
    // Each step is the sign of the difference, so (530, 190) to (490, 150) walks by (-1, -1)
    // through 40 pixels and stops before (490, 150). The loop ends only on meeting the end point
    // exactly, so a line at another slope would step past it.
    const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) Set(x, y, pen);
  }

  void Rectangle(int x1, int y1, int x2, int y2, TColor pen, TColor brush) {
    // Corners may come in either order: (300, 40, 260, 90) covers columns 260 to 299 and rows 40
    // to 89.
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        Set(x, y, x == left || x == right - 1 || y == top || y == bottom - 1 ? pen : brush);
  }

  TColor At(int x, int y) const { return pixels_[std::size_t(y) * kWidth + std::size_t(x)]; }

 private:
  void Set(int x, int y, TColor color) {
    // Shapes may pass the edge: the bar from row 150 up to -10 loses its top outline here and
    // keeps its sides from row 0 down.
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[std::size_t(y) * kWidth + std::size_t(x)] = color;
  }
  std::vector<TColor> pixels_;
};

struct Drawing {
  enum { Line, Rect } kind;
  int x1, y1, x2, y2;
  TColor pen = clBlack;
  TColor brush = clWhite;
};

// The chart's own drawings (axes, growing bars, a bar past the top edge),
// with lines in every direction and a rectangle whose colours tell outline
// from inside.
const std::vector<Drawing> kDrawings = {
    {Drawing::Line, 20, 150, 470, 150},
    {Drawing::Line, 20, 150, 20, 10},
    {Drawing::Rect, 35, 150, 45, 148},
    {Drawing::Rect, 35, 150, 45, 146},
    {Drawing::Rect, 440, 150, 450, 10},
    {Drawing::Rect, 125, 150, 135, -10},
    {Drawing::Line, 500, 20, 540, 60},
    {Drawing::Line, 540, 100, 500, 140},
    {Drawing::Line, 530, 190, 490, 150, clBtnFace},
    {Drawing::Line, 553, 192, 553, 150, RGBColor(0, 128, 0)},
    {Drawing::Rect, 300, 40, 260, 90, RGBColor(255, 0, 0), RGBColor(0, 0, 255)},
};

TEST(BitmapCanvas, LinesAndRectanglesFollowTheClassicPixelRules) {
  TCanvas canvas(std::make_unique<TBitmapCanvasDriver>(kWidth, kHeight, nullptr));
  ExpectedRaster expected;
  for (const Drawing& d : kDrawings) {
    canvas.Pen.Color = d.pen;
    canvas.Brush.Color = d.brush;
    if (d.kind == Drawing::Line) {
      canvas.MoveTo(d.x1, d.y1);
      canvas.LineTo(d.x2, d.y2);
      // The expectation holds resolved colours, because a drawing may name a system colour such as
      // clBtnFace.
      expected.Line(d.x1, d.y1, d.x2, d.y2, ColorToRGB(d.pen));
    } else {
      canvas.Rectangle(d.x1, d.y1, d.x2, d.y2);
      expected.Rectangle(d.x1, d.y1, d.x2, d.y2, ColorToRGB(d.pen), ColorToRGB(d.brush));
    }
  }
  int wrong = 0;
  // The count goes up for each mismatch, but only the first ten are printed.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (canvas.Pixel(x, y) != expected.At(x, y) && ++wrong <= 10)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << canvas.Pixel(x, y)
                      << ", expected " << expected.At(x, y);
  EXPECT_EQ(wrong, 0);
}

TEST(BitmapCanvas, RasterIsMadeWhiteByTheFirstDrawingOnly) {
  auto driver = std::make_unique<TBitmapCanvasDriver>(20, 10, nullptr);
  // Taken before the move, since the canvas receives the pointer while the test still has to ask
  // the driver for its device context.
  TBitmapCanvasDriver& raster = *driver;
  TCanvas canvas(std::move(driver));
  canvas.MoveTo(5, 5);
  // Moving the pen paints nothing, so no device context exists yet, and reading a pixel must still
  // give white.
  EXPECT_EQ(raster.Dc(), nullptr);
  EXPECT_EQ(canvas.Pixel(5, 5), clWhite);
  canvas.LineTo(6, 5);
  ASSERT_NE(raster.Dc(), nullptr);
  EXPECT_EQ(canvas.Pixel(5, 5), clBlack);
  EXPECT_EQ(canvas.Pixel(6, 5), clWhite);
  EXPECT_EQ(canvas.Pixel(-1, 5), clWhite);
}

TEST(BitmapCanvas, TextCellIsFilledWithTheBrushAndGlyphsAreInPlainFontColour) {
  TCanvas canvas(std::make_unique<TBitmapCanvasDriver>(60, 40, nullptr));
  // A black ground makes the white text cell stand out from what surrounds it.
  canvas.Brush.Color = clBlack;
  canvas.Rectangle(0, 0, 60, 40);
  canvas.Brush.Color = clWhite;
  canvas.Font = DefaultFont();
  canvas.Font.Color = RGBColor(200, 0, 0);
  canvas.TextOut(10, 5, u"48");

  const SIZE cell = MeasureText(canvas.Font, u"48");
  int glyph = 0, background = 0, other = 0;
  for (int y = 5; y < 5 + cell.cy; ++y)
    for (int x = 10; x < 10 + cell.cx; ++x) {
      const TColor pixel = canvas.Pixel(x, y);
      if (pixel == clWhite) ++background;
      else if (pixel == RGBColor(200, 0, 0)) ++glyph;
      else ++other;
    }
  EXPECT_GT(glyph, 0);
  EXPECT_GT(background, glyph);
  EXPECT_EQ(other, 0) << "glyph edges must not be blended";
  // The pixels just left of the cell and just below it must keep the black ground.
  EXPECT_EQ(canvas.Pixel(9, 5), clBlack);
  EXPECT_EQ(canvas.Pixel(10, 5 + cell.cy), clBlack);
}

}  // namespace
