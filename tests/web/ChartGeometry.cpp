// Writes the chart's geometry as the chart's own code places its bars, as
// JSON, for the browser tests, which read the bars on the screen: where
// each digit's bar stands, the baseline and the pixels a count. Run in node
// at build time.
//
// Usage: chart_geometry FILE

#include <cstdio>
#include <string>

#include "ChartDrawing.h"
#include "DigitChart.h"

namespace {

std::string GeometryJson() {
  AssignChartGeometry();
  std::string lefts;
  for (int digit = 0; digit < 10; ++digit) lefts += (digit ? ", " : "") + std::to_string(BarPlace(digit, 0).Left);
  const TBarPlace empty = BarPlace(0, 0);
  return "{\"barLefts\": [" + lefts + "], \"baseline\": " + std::to_string(empty.Baseline) +
         ", \"pixelsPerCount\": " + std::to_string(empty.Top - BarPlace(0, 1).Top) + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: chart_geometry FILE\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "w");
  const std::string json = GeometryJson();
  if (!file || std::fputs(json.c_str(), file) < 0 || std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
