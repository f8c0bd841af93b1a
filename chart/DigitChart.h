#pragma once

#include <cstdint>

// The drawn digits and the geometry of their frequency chart. One instance
// for the process; every field starts at 0, the geometry is assigned at
// start-up and never changes after.
struct TDigitChart {
  std::int32_t LastDigit;
  std::int32_t OriginX;
  std::int32_t OriginY;
  std::int32_t Counts[10];
  std::int32_t BarPitch;
  std::int32_t BarHalfWidth;
};

extern TDigitChart DigitChart;

// Draws a new digit from the shared generator into LastDigit and returns it (0..9).
int DrawDigit();

// Counts the digit just drawn.
void CountDigit();

// Assigns the chart geometry: origin (20, 150), pitch 45, half-width 5.
void AssignChartGeometry();
