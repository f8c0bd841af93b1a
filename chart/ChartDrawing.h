#pragma once

class TCanvas;

// Draws the chart frame: the x-axis, the y-axis and the labels 0..9 under
// the x-axis. Drawn once, after the geometry has been assigned.
void DrawChartFrame(TCanvas& canvas);

// Draws the bar of the last digit at the height of its count, two pixels a
// count. Only that bar is drawn; it covers the shorter bar drawn before it.
void DrawBar(TCanvas& canvas);

// Where a digit's bar stands at a count, as DrawBar draws it: its left and
// right edge, the baseline it stands on and its top, Top rising above
// Baseline as the count grows. Needs the geometry assigned.
struct TBarPlace {
  int Left, Right, Baseline, Top;
};
TBarPlace BarPlace(int digit, int count);
