#include "ChartShapes.h"

#include <sstream>

#include "Canvas.h"

void DrawChartShapes(TCanvas& canvas) {
  canvas.MoveTo(20, 150);
  canvas.LineTo(470, 150);
  canvas.MoveTo(20, 150);
  canvas.LineTo(20, 10);
  // Bars of digits 0..9 as the chart draws them: base first, then the top.
  const int counts[10] = {1, 2, 10, 35, 70, 75, 76, 90, 0, 3};
  for (int digit = 0; digit < 10; ++digit)
    canvas.Rectangle(35 + 45 * digit, 150, 45 + 45 * digit, 150 - 2 * counts[digit]);
  // The same rectangle with its corners the other way round, and lines in
  // all four axis directions, away from the bars.
  canvas.Rectangle(520, 180, 500, 160);
  canvas.MoveTo(480, 20);
  canvas.LineTo(540, 20);
  canvas.LineTo(540, 60);
  canvas.LineTo(480, 60);
  canvas.LineTo(480, 20);
  // Sloped lines out from one point into all eight octants, two to one and
  // one to two, whose steps tie halfway between pixels, and thirty to seven.
  const int ends[][2] = {{30, 15}, {15, 30}, {-15, 30}, {-30, 15}, {-30, -15}, {-15, -30},
                         {15, -30}, {30, -15}, {30, 7}, {-7, 30}, {-30, -7}, {7, -30}};
  for (const auto& end : ends) {
    canvas.MoveTo(515, 110);
    canvas.LineTo(515 + end[0], 110 + end[1]);
  }
}

std::string ChartShapesAsPbm(const TCanvas& canvas) {
  std::ostringstream pbm;
  pbm << "P1\n" << kChartShapesWidth << ' ' << kChartShapesHeight << '\n';
  for (int y = 0; y < kChartShapesHeight; ++y) {
    for (int x = 0; x < kChartShapesWidth; ++x) pbm << (canvas.Pixel(x, y) == clBlack ? '1' : '0');
    pbm << '\n';
  }
  return pbm.str();
}

std::string DifferencesFromReference(const TCanvas& canvas) {
  const std::string drawn = ChartShapesAsPbm(canvas);
  const std::string reference = ChartShapesReference;
  std::ostringstream differences;
  int shown = 0;
  int x = 0, y = 0;
  // Both texts share the header, then run pixel by pixel, line by line.
  const std::size_t start = drawn.find('\n', drawn.find('\n') + 1) + 1;
  for (std::size_t i = start; i < drawn.size() && i < reference.size() && shown < 10; ++i) {
    if (drawn[i] == '\n') {
      x = 0;
      ++y;
      continue;
    }
    if (drawn[i] != reference[i]) {
      differences << x << ',' << y << ' ';
      ++shown;
    }
    ++x;
  }
  if (drawn.size() != reference.size() && shown == 0) differences << "size differs";
  return differences.str();
}
