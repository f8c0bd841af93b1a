/*
 * Draws the chart shapes on a raster canvas and expects no differences from the reference picture.
 */
#include <gtest/gtest.h>

#include "BitmapCanvasQt.h"
#include "ChartShapes.h"

TEST(ChartShapesQt, RasterMatchesTheReferencePicture) {
  BitmapCanvasQt bitmap = MakeBitmapCanvas(kChartShapesWidth, kChartShapesHeight);
  DrawChartShapes(*bitmap.Canvas);
  EXPECT_EQ(DifferencesFromReference(*bitmap.Canvas), "");
}
