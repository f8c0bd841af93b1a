// System colours on the web: a page has no desktop palette it may read (the
// CSS system colours are fixed values in every browser), so the window
// takes the classic Windows colours it was designed with.

#include "ColorWeb.h"

#include <cstdio>

namespace {

struct SystemColor {
  TColor Index;
  TColor Value;
};

constexpr SystemColor SystemColors[] = {
    {clWindow & ~SystemColorFlag, RGBColor(0xFF, 0xFF, 0xFF)},
    {clWindowText & ~SystemColorFlag, RGBColor(0x00, 0x00, 0x00)},
    {13, RGBColor(0x00, 0x78, 0xD7)},  // selected items
    {14, RGBColor(0xFF, 0xFF, 0xFF)},  // text of selected items
    {clBtnFace & ~SystemColorFlag, RGBColor(0xF0, 0xF0, 0xF0)},
    {16, RGBColor(0xA0, 0xA0, 0xA0)},  // button shadow
    {17, RGBColor(0x6D, 0x6D, 0x6D)},  // grey text
    {18, RGBColor(0x00, 0x00, 0x00)},  // text on buttons
    {20, RGBColor(0xFF, 0xFF, 0xFF)},  // button highlight
    {21, RGBColor(0x69, 0x69, 0x69)},  // dark 3-D shadow
    {22, RGBColor(0xE3, 0xE3, 0xE3)},  // 3-D light
};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  const TColor index = color & ~SystemColorFlag;
  for (const SystemColor& system : SystemColors)
    if (system.Index == index) return system.Value;
  // An index the palette does not know reads as black, as on Windows.
  return clBlack;
}

std::string CssColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
  return css;
}
