/*
 * Driver helpers that need no backend code of their own, built on ReadScreen.
 */
#include "TestDriver.h"

#include <algorithm>

int TScreenArea::Count(TColor color) const {
  // Pixels hold plain colours, so a system colour would match none unconverted.
  return int(std::count(Pixels.begin(), Pixels.end(), ColorToRGB(color)));
}

TColor ScreenPixel(TForm& form, int x, int y) { return ReadScreen(form, x, y, 1, 1).At(x, y); }
