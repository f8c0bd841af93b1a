#include "ChartDrawing.h"

#include "Canvas.h"
#include "DigitChart.h"
#include "String.h"

namespace {

constexpr int kAxisLength = 450;
constexpr int kAxisHeight = 140;
constexpr int kColumnOffset = 20;  // first column right of the origin; label row below it
constexpr int kPixelsPerCount = 2;

int ColumnCentre(int digit) {
  return DigitChart.OriginX + kColumnOffset + digit * DigitChart.BarPitch;
}

}  // namespace

void DrawChartFrame(TCanvas& canvas) {
  canvas.MoveTo(DigitChart.OriginX, DigitChart.OriginY);
  canvas.LineTo(DigitChart.OriginX + kAxisLength, DigitChart.OriginY);
  canvas.MoveTo(DigitChart.OriginX, DigitChart.OriginY);
  canvas.LineTo(DigitChart.OriginX, DigitChart.OriginY - kAxisHeight);
  for (int digit = 0; digit <= 9; ++digit)
    canvas.TextOut(ColumnCentre(digit), DigitChart.OriginY + kColumnOffset, IntToStr(digit));
}

// The lower pane shows DrawBar's source as it stands here (the chart's
// fragment quotes it line for line), so it keeps its own arithmetic, and
// BarPlace states the same place for the tests; the monkeys hold the two
// together, checking the drawn bars against BarPlace.
void DrawBar(TCanvas& canvas) {
  const int digit = DigitChart.LastDigit;
  const int centre = ColumnCentre(digit);
  canvas.Rectangle(centre - DigitChart.BarHalfWidth, DigitChart.OriginY,
                   centre + DigitChart.BarHalfWidth,
                   DigitChart.OriginY - kPixelsPerCount * DigitChart.Counts[digit]);
}

TBarPlace BarPlace(int digit, int count) {
  const int centre = ColumnCentre(digit);
  return {.Left = centre - DigitChart.BarHalfWidth,
          .Right = centre + DigitChart.BarHalfWidth,
          .Baseline = DigitChart.OriginY,
          .Top = DigitChart.OriginY - kPixelsPerCount * count};
}
