// System colours on the web: a page has no desktop palette it may read (the
// CSS system colours are fixed values in every browser), so the window
// takes the classic Windows colours it was designed with.

#include "ColorWeb.h"

#include "Backend.h"

#include <cstdio>

// No desktop colour: the layer gives the classic ones.
std::optional<TColor> DesktopColor(int) { return std::nullopt; }

std::string CssColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  char css[8];
  std::snprintf(css, sizeof css, "#%02x%02x%02x", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
  return css;
}
