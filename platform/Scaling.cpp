/*
 * Fits a form's description to the screen by one ratio, measured_ over designed_. The constructor
 * first fits the form font to the resolution, then measures it to fix that ratio; Length applies
 * it for Bounds and FontOf alike.
 */
#include "Scaling.h"

#include <cmath>

#include "Backend.h"

int MulDivRounded(int a, int b, int c) {
  if (c == 0) return 0;
  // The product is formed in double, since a * b could overflow int.
  return int(std::lround(double(a) * b / c));
}

TScaling::TScaling(const TFormDescription& description, int screenPixelsPerInch,
                   int (*measuredTextHeight)(const TFont&))
    : formFont_(description.Font) {
  if (description.PixelsPerInch > 0 && screenPixelsPerInch > 0 && screenPixelsPerInch != description.PixelsPerInch)
    formFont_.Height = MulDivRounded(formFont_.Height, screenPixelsPerInch, description.PixelsPerInch);
  const int measured = measuredTextHeight(formFont_);
  // A description without a designed text height, or a font that measures
  // nothing, leaves everything as designed.
  if (description.TextHeight > 0 && measured > 0) {
    measured_ = measured;
    designed_ = description.TextHeight;
  }
}

TScaling TScaling::ForScreen(const TFormDescription& description) {
  return TScaling(description, ScreenPixelsPerInch(), TextCellHeight);
}

int TScaling::Length(int designed) const { return MulDivRounded(designed, measured_, designed_); }

TRect TScaling::Bounds(const TComponentDescription& c) const {
  // At a ratio of 15 to 13, Left 10 and Width 5 give edges 12 and 17, five pixels apart, where the
  // width scaled alone would give 6.
  return {Length(c.Left), Length(c.Top), Length(c.Left + c.Width), Length(c.Top + c.Height)};
}

TFont TScaling::FontOf(const TComponentDescription& component) const {
  if (!component.Font) return formFont_;
  TFont scaled = *component.Font;
  scaled.Height = Length(scaled.Height);
  return scaled;
}
