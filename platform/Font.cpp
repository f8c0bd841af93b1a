/*
 * Builds the default font at the screen's resolution.
 */
#include "Font.h"

#include "Backend.h"
#include "Scaling.h"

TFont DefaultFont() {
  TFont font;
  font.Name = DefaultFaceName();
  // At 96 pixels per inch, 8 * 96 / 72 = 10.67 rounds to 11, stored as -11.
  font.Height = -MulDivRounded(8, ScreenPixelsPerInch(), 72);
  font.Color = clWindowText;
  return font;
}
