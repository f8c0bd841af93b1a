/*
 * Times drawing a digit, painting the chart frame and painting a bar, on bitmaps of the 554 by 193
 * pixels that the window gives its chart.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "BitmapCanvasQt.h"
#include "ChartDrawing.h"
#include "DigitChart.h"
#include "FontQt.h"
#include "Random.h"

namespace {

void BM_DrawDigit(benchmark::State& state) {
  RandSeed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(DrawDigit());
}
BENCHMARK(BM_DrawDigit);

void BM_DrawChartFrame(benchmark::State& state) {
  AssignChartGeometry();
  for (auto _ : state) {
    // Made inside the loop, so creating the bitmap is part of the measured time.
    BitmapCanvasQt bitmap = MakeBitmapCanvas(554, 193);
    DrawChartFrame(*bitmap.Canvas);
    benchmark::DoNotOptimize(bitmap.Driver->Image().constBits());
  }
}
BENCHMARK(BM_DrawChartFrame);

void BM_DrawBar(benchmark::State& state) {
  // Clears counts left by an earlier run, which would make the bars start taller; this zeroes the
  // geometry too, so it is assigned again.
  DigitChart = TDigitChart{};
  AssignChartGeometry();
  BitmapCanvasQt bitmap = MakeBitmapCanvas(554, 193);
  DrawChartFrame(*bitmap.Canvas);
  RandSeed = 1;
  for (auto _ : state) {
    DrawDigit();
    CountDigit();
    DrawBar(*bitmap.Canvas);
  }
}
BENCHMARK(BM_DrawBar);

}  // namespace

// Text drawing needs a GUI application and the program's fonts.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  RegisterBundledFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
