/*
 * Draws the chart shapes on a bitmap canvas and expects an empty difference report against the
 * reference picture.
 */
#include <gtest/gtest.h>

#include "BitmapCanvasWin32.h"
#include "Canvas.h"
#include "ChartShapes.h"

TEST(ChartShapesWin32, GdiRasterMatchesTheReferencePicture) {
  TCanvas canvas(std::make_unique<TBitmapCanvasDriver>(kChartShapesWidth, kChartShapesHeight, nullptr));
  DrawChartShapes(canvas);
  EXPECT_EQ(DifferencesFromReference(canvas), "");
}
