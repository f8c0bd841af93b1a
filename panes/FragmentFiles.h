#pragma once

#include "String.h"

// The introduction, shown in the upper pane at start-up.
inline const String IntroFile = u"t10_uvod.txt";
// The source fragments, shown in the lower pane when the box is ticked: the
// draw button, the chart above its baseline, the chart below it.
inline const String ButtonFragmentFile = u"t10_Butt1.txt";
inline const String ChartAboveFragmentFile = u"t10_Img1.txt";
inline const String ChartBelowFragmentFile = u"t10_Img1_dole.txt";

// The fragment about the part of the chart at image row Y: the baseline row
// 150 and everything above it belong to the bars, the rows below it to the
// axis labels.
inline const String& ChartFragmentFor(int Y) { return Y <= 150 ? ChartAboveFragmentFile : ChartBelowFragmentFile; }
