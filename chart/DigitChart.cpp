/*
 * Keeps the chart's shared state; DrawDigit must run before CountDigit, which raises the count
 * that LastDigit selects.
 */
#include "DigitChart.h"

#include "Random.h"

TDigitChart DigitChart{};

int DrawDigit() {
  DigitChart.LastDigit = Random(10);
  return DigitChart.LastDigit;
}

void CountDigit() { DigitChart.Counts[DigitChart.LastDigit] += 1; }

void AssignChartGeometry() {
  DigitChart.OriginX = 20;
  DigitChart.OriginY = 150;
  DigitChart.BarPitch = 45;
  DigitChart.BarHalfWidth = 5;
}
