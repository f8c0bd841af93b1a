#pragma once

class TCanvas;

// Draws the chart frame: the x-axis, the y-axis and the labels 0..9 under
// the x-axis. Drawn once, after the geometry has been assigned.
void DrawChartFrame(TCanvas& canvas);

// Draws the bar of the last digit at the height of its count, two pixels a
// count. Only that bar is drawn; it covers the shorter bar drawn before it.
void DrawBar(TCanvas& canvas);
