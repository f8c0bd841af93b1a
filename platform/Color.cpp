#include "Color.h"

#include "Backend.h"

namespace {

// The classic Windows value of each system colour, for a desktop that has no
// palette at hand (a program that has not started its user interface).
struct ClassicColor {
  int Index;
  TColor Value;
};

constexpr ClassicColor ClassicColors[] = {
    {int(clWindow & ~SystemColorFlag), RGBColor(0xFF, 0xFF, 0xFF)},
    {int(clWindowText & ~SystemColorFlag), RGBColor(0x00, 0x00, 0x00)},
    {13, RGBColor(0x00, 0x78, 0xD7)},  // selected items
    {14, RGBColor(0xFF, 0xFF, 0xFF)},  // text of selected items
    {int(clBtnFace & ~SystemColorFlag), RGBColor(0xF0, 0xF0, 0xF0)},
    {16, RGBColor(0xA0, 0xA0, 0xA0)},  // button shadow
    {17, RGBColor(0x6D, 0x6D, 0x6D)},  // grey text
    {18, RGBColor(0x00, 0x00, 0x00)},  // text on buttons
    {20, RGBColor(0xFF, 0xFF, 0xFF)},  // button highlight
    {21, RGBColor(0x69, 0x69, 0x69)},  // dark 3-D shadow
    {22, RGBColor(0xE3, 0xE3, 0xE3)},  // 3-D light
    {23, RGBColor(0x00, 0x00, 0x00)},  // tooltip text
    {24, RGBColor(0xFF, 0xFF, 0xE1)},  // tooltip background
};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  const int index = int(color & ~SystemColorFlag);
  if (const std::optional<TColor> desktop = DesktopColor(index)) return *desktop;
  for (const ClassicColor& classic : ClassicColors)
    if (classic.Index == index) return classic.Value;
  // An index that no desktop knows reads as black, as on Windows.
  return clBlack;
}
