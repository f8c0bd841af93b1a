// Writes the chart as the program draws it after a number of presses, as a
// PNG, to look at: chart_picture OUTPUT.png [PRESSES] [SEED].
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "BitmapCanvasQt.h"
#include "ChartDrawing.h"
#include "DigitChart.h"
#include "FontQt.h"
#include "Random.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [PRESSES] [SEED]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  RegisterBundledFonts();
  const int presses = argc > 2 ? std::atoi(argv[2]) : 300;
  RandSeed = argc > 3 ? std::uint32_t(std::strtoul(argv[3], nullptr, 10)) : 1;
  BitmapCanvasQt chart = MakeBitmapCanvas(554, 193);
  AssignChartGeometry();
  DrawChartFrame(*chart.Canvas);
  for (int press = 0; press < presses; ++press) {
    DrawDigit();
    CountDigit();
    DrawBar(*chart.Canvas);
  }
  return chart.Driver->Image().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
