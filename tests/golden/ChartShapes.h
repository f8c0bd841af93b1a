#pragma once

#include <string>

class TCanvas;

// The chart's lines and rectangles at the sizes the program draws them (the
// axes, bars from one count up past the top edge, corners given in either
// order, an empty bar) and sloped lines in every octant, so that each
// backend's raster can be held against one reference picture: whatever
// backend draws them, the pixels agree.
inline constexpr int kChartShapesWidth = 554;
inline constexpr int kChartShapesHeight = 193;

void DrawChartShapes(TCanvas& canvas);

// The picture as a plain PBM file: "P1", the size, then one digit a pixel,
// 1 for black and 0 for white.
std::string ChartShapesAsPbm(const TCanvas& canvas);

// The reference picture, compiled in from chart-shapes.pbm.
extern const char* const ChartShapesReference;

// "" when the canvas matches the reference, otherwise the first differing
// pixels, each as "x,y".
std::string DifferencesFromReference(const TCanvas& canvas);
