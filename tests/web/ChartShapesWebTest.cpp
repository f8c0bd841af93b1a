#include <gtest/gtest.h>

#include <memory>

#include "BitmapCanvasWeb.h"
#include "ChartShapes.h"

// The web backend's raster is the layer's own memory, drawn by the same
// rules as GDI's and Qt's: the reference picture holds for it too.
TEST(ChartShapesWeb, RasterMatchesTheReferencePicture) {
  TCanvas canvas(std::make_unique<TBitmapCanvasDriver>(kChartShapesWidth, kChartShapesHeight, nullptr));
  DrawChartShapes(canvas);
  EXPECT_EQ(DifferencesFromReference(canvas), "");
}
