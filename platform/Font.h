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

// The platform measures text with its own fonts: see Backend.h.
