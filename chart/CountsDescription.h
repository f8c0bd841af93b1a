#pragma once

#include "DigitChart.h"
#include "String.h"

// The chart told in words, for a screen reader: the count of each digit and
// their total, as "Četnosti: 0: 3, 1: 5, …, 9: 2; celkem 31". Before the
// first draw it says that nothing has been drawn yet.
String CountsDescription(const TDigitChart& chart);
