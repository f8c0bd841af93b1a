#include "ChartDrawing.h"

#include <gtest/gtest.h>

#include "DigitChart.h"
#include "Form.h"
#include "Image.h"

namespace {

constexpr int kWidth = 554, kHeight = 193;

// A window holding only an image of the chart's size.
const TFormDescription& ChartFormDescription() {
  static const TFormDescription description = [] {
    TFormDescription d;
    d.Name = u"ChartForm";
    d.ClientWidth = kWidth;
    d.ClientHeight = kHeight;
    TComponentDescription& image = d.Components.emplace_back();
    image.Class = TComponentClass::Image;
    image.Name = u"Image1";
    image.Width = kWidth, image.Height = kHeight;
    return d;
  }();
  return description;
}

// The chart is drawn into the image's raster and read back from it, as the
// program draws it, on whichever backend is built.
class ChartImageTest : public testing::Test {
 protected:
  TCanvas& canvas() { return image_.Canvas(); }
  TColor At(int x, int y) { return canvas().Pixel(x, y); }

  TForm form_{ChartFormDescription()};
  TImage& image_ = form_.Find<TImage>(u"Image1");
};

// A chart raster of the image's size with the start-up geometry and frame.
class ChartDrawingTest : public ChartImageTest {
 protected:
  void SetUp() override {
    DigitChart = TDigitChart{};
    AssignChartGeometry();
    DrawChartFrame(canvas());
  }
  void DrawDigitWithCount(int digit, int count) {
    DigitChart.LastDigit = digit;
    DigitChart.Counts[digit] = count;
    DrawBar(canvas());
  }
  // Whether the column x is black from row top to row bottom−1.
  bool BlackColumn(int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (At(x, y) != clBlack) return false;
    return true;
  }
};

TEST_F(ChartDrawingTest, FrameDrawsBothAxesWithoutTheirEndPoints) {
  for (int x = 20; x < 470; ++x) ASSERT_EQ(At(x, 150), clBlack) << "x-axis at x=" << x;
  EXPECT_EQ(At(470, 150), clWhite);
  EXPECT_TRUE(BlackColumn(20, 11, 151));
  EXPECT_EQ(At(20, 10), clWhite);
  EXPECT_EQ(At(21, 149), clWhite);
  EXPECT_EQ(At(19, 150), clWhite);
}

TEST_F(ChartDrawingTest, FrameLabelsEachColumnBelowTheAxis) {
  for (int digit = 0; digit <= 9; ++digit) {
    const int left = 40 + 45 * digit;
    int ink = 0;
    for (int y = 170; y < 183; ++y)
      for (int x = left; x < left + 7; ++x) ink += At(x, y) != clWhite;
    EXPECT_GT(ink, 5) << "label " << digit;
    // The cell starts at its column: the pixels just left of it stay white.
    for (int y = 165; y < 190; ++y) EXPECT_EQ(At(left - 1, y), clWhite) << "digit " << digit;
  }
}

TEST_F(ChartDrawingTest, NothingAboveTheAxisBeforeTheFirstDraw) {
  for (int y = 0; y < 150; ++y)
    for (int x = 21; x < kWidth; ++x) ASSERT_EQ(At(x, y), clWhite) << x << "," << y;
}

struct BarCase {
  int digit;
  int count;
  int visibleTop;  // the bar's top row on the raster
  bool topEdgeVisible;
};

std::ostream& operator<<(std::ostream& out, const BarCase& c) {
  return out << "digit " << c.digit << " count " << c.count;
}

class ChartBarTest : public ChartDrawingTest, public testing::WithParamInterface<BarCase> {};

TEST_P(ChartBarTest, BarStandsOnTheAxisTwoPixelsACount) {
  const BarCase& c = GetParam();
  DrawDigitWithCount(c.digit, c.count);
  const int left = 35 + 45 * c.digit, right = 45 + 45 * c.digit;
  EXPECT_TRUE(BlackColumn(left, c.visibleTop, 150));
  EXPECT_TRUE(BlackColumn(right - 1, c.visibleTop, 150));
  EXPECT_EQ(At(left - 1, 149), clWhite);
  EXPECT_EQ(At(right, 149), clWhite);
  EXPECT_EQ(At(left + 4, c.visibleTop), c.topEdgeVisible ? clBlack : clWhite);
  if (c.visibleTop > 0) {
    EXPECT_EQ(At(left + 4, c.visibleTop - 1), clWhite);
  }
  if (150 - c.visibleTop > 2) {
    EXPECT_EQ(At(left + 4, c.visibleTop + 1), clWhite) << "filled with the brush";
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ChartBarTest,
                         testing::Values(BarCase{0, 1, 148, true}, BarCase{9, 1, 148, true},
                                         BarCase{4, 10, 130, true}, BarCase{3, 70, 10, true},
                                         BarCase{5, 75, 0, true}, BarCase{7, 90, 0, false}));

TEST_F(ChartDrawingTest, TallerBarCoversTheShorterOneAndLeavesOthersAlone) {
  DrawDigitWithCount(2, 1);
  DrawDigitWithCount(6, 3);
  DrawDigitWithCount(2, 2);
  EXPECT_EQ(At(130, 146), clBlack);  // the new top edge of digit 2
  EXPECT_EQ(At(130, 148), clWhite);  // the old top edge is now inside
  EXPECT_EQ(At(310, 144), clBlack);  // digit 6 keeps its height
  EXPECT_EQ(At(310, 143), clWhite);
}

using ChartWithoutGeometry = ChartImageTest;

TEST_F(ChartWithoutGeometry, FirstBarCreatesAWhiteRasterAndShowsNothing) {
  DigitChart = TDigitChart{};
  DigitChart.Counts[0] = 3;
  DrawBar(canvas());
  ASSERT_TRUE(image_.HasPicture());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(At(x, y), clWhite) << x << "," << y;
}

}  // namespace
