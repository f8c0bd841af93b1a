#pragma once

#include "Color.h"
#include "String.h"

// A font as the program names it. Height is in pixels and negative, as the
// classic raster APIs give a character height without internal leading.
struct TFont {
  String Name = u"Tahoma";
  int Height = -11;
  TColor Color = clWindowText;
  bool Bold = false;

  bool operator==(const TFont&) const = default;
};

// The platform's default user-interface font: its face at 8 points for the
// screen's resolution, regular, in the window-text colour.
TFont DefaultFont();

// The face of the platform's default user-interface font.
String DefaultFaceName();

// The screen's logical resolution in pixels per inch.
int ScreenPixelsPerInch();

// The height of a text cell in pixels, as the font's Windows ascent plus
// descent scaled to its pixel size. Layout and scaling rules measure with it.
int TextCellHeight(const TFont& font);

// The advance width of one line of text in that font, in pixels.
int TextWidth(const TFont& font, const String& text);
