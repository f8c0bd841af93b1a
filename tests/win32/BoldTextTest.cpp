#include <gtest/gtest.h>

#include "BitmapCanvasWin32.h"
#include "Canvas.h"
#include "FontWin32.h"

namespace {

constexpr char16_t kCaption[] = u"Vygeneruj náhodné číslo";

TFont Tahoma(int height, bool bold) {
  TFont font;
  font.Name = u"Tahoma";
  font.Height = height;
  font.Bold = bold;
  font.Color = clBlack;
  return font;
}

// Dark pixels of the caption drawn on a white raster.
int InkOf(const TFont& font) {
  constexpr int width = 420, height = 45;
  TCanvas canvas(std::make_unique<TBitmapCanvasDriver>(width, height, nullptr));
  canvas.Font = font;
  canvas.TextOut(0, 0, kCaption);
  int ink = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ink += GreenOf(canvas.Pixel(x, y)) < 128;
  return ink;
}

// The button's caption, at its size and at twice it: bold must come out with
// heavier strokes than regular, in the same cell height. A bold file that
// carries the regular outlines, as fonts-wine's tahomabd.ttf does, fails this.
TEST(BoldText, TahomaBoldIsHeavierThanRegularInTheSameCell) {
  for (const int height : {-16, -32}) {
    const int regular = InkOf(Tahoma(height, false));
    EXPECT_GT(regular, 0) << height;
    EXPECT_GT(InkOf(Tahoma(height, true)), regular * 5 / 4) << "at " << -height << " pixels per em";
    EXPECT_EQ(MeasureText(Tahoma(height, true), kCaption).cy, MeasureText(Tahoma(height, false), kCaption).cy)
        << height;
  }
}

}  // namespace
