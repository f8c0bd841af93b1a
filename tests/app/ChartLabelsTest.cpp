#include <cstdlib>
#include <string>

#include "Backend.h"
#include "Form1Fixture.h"
#include "Image.h"

// The chart's digit labels are drawn in the surface's default font, 8 points
// at the screen's resolution, while the chart's lines keep their pixels. The
// Windows build runs this suite again in wine prefixes of 120 and 144 dpi.

namespace {

using ChartLabelsTest = Form1Fixture;

// The font height of 8 points at each resolution a Windows display is set
// to: 100 %, 125 % and 150 %.
int EightPointHeightAt(int dpi) {
  switch (dpi) {
    case 96: return -11;
    case 120: return -13;
    case 144: return -16;
    default: ADD_FAILURE() << "no expected font height for " << dpi << " dpi"; return 0;
  }
}

// How many rows of the chart, from row top down, hold ink in the columns
// [left, left + 14): the height of a digit's glyph.
int InkRows(const TCanvas& canvas, int left, int top) {
  int first = -1, last = -1;
  for (int y = top; y < top + 23; ++y)
    for (int x = left; x < left + 14; ++x)
      if (canvas.Pixel(x, y) != clWhite) {
        if (first < 0) first = y;
        last = y;
      }
  return first < 0 ? 0 : last - first + 1;
}

TEST_F(ChartLabelsTest, LabelsAreEightPointsAtTheScreensResolution) {
  Start(StandardFiles());
  const int dpi = ScreenPixelsPerInch();
  if (const char* asked = std::getenv("NAHODNA_WINE_DPI")) {
    ASSERT_EQ(dpi, std::stoi(asked));
  }
  TCanvas& chart = form->Image1->Canvas();
  EXPECT_EQ(chart.Font.Height, EightPointHeightAt(dpi));
  EXPECT_EQ(chart.Font.Name, u"Tahoma");

  // The same digit drawn on a blank part of the chart, right of the x-axis,
  // in Tahoma at that height explicitly.
  chart.Font = TFont{.Name = u"Tahoma", .Height = EightPointHeightAt(dpi)};
  chart.TextOut(500, 20, u"0");
  EXPECT_EQ(InkRows(chart, 40, 165), InkRows(chart, 500, 15));
  if (dpi == 96) {
    EXPECT_EQ(InkRows(chart, 40, 165), 8);
  }
}

TEST_F(ChartLabelsTest, AxesKeepTheirPixelsAtAnyResolution) {
  Start(StandardFiles());
  const TCanvas& chart = form->Image1->Canvas();
  for (int x = 20; x < 470; ++x) ASSERT_EQ(chart.Pixel(x, 150), clBlack) << "x-axis at x=" << x;
  EXPECT_EQ(chart.Pixel(470, 150), clWhite);
  for (int y = 11; y <= 150; ++y) ASSERT_EQ(chart.Pixel(20, y), clBlack) << "y-axis at y=" << y;
  EXPECT_EQ(chart.Pixel(20, 10), clWhite);
  EXPECT_EQ(chart.Pixel(19, 150), clWhite);
  EXPECT_EQ(chart.Pixel(20, 151), clWhite);
}

}  // namespace
