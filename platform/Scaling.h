#pragma once

#include "Font.h"
#include "FormDescription.h"
#include "Rect.h"

// a × b / c, rounded half away from zero, as the classic scaling rule rounds.
int MulDivRounded(int a, int b, int c);

// How a form's description is fitted to the screen it is shown on. The
// form's font follows the screen's resolution first; when that font's text
// cell then measures otherwise than the description was designed at, the
// components' bounds and fonts and the designed client size follow by the
// ratio of the two heights. What the program sets at run time (sizes,
// drawing coordinates) is never scaled.
class TScaling {
 public:
  // measuredTextHeight is the text cell height of the form's font, once that
  // font has followed the screen's resolution.
  TScaling(const TFormDescription& description, int screenPixelsPerInch,
           int (*measuredTextHeight)(const TFont&));
  // For this screen, measured with the backend's own fonts.
  static TScaling ForScreen(const TFormDescription& description);

  // The form's own font on this screen.
  const TFont& FormFont() const { return formFont_; }
  // A length of the description, such as the designed client width.
  int Length(int designed) const;
  // A component's bounds. Its edges are scaled, not its size, so that
  // components that meet in the description still meet on the screen.
  TRect Bounds(const TComponentDescription& component) const;
  // A component's own font, scaled; the form's font when it has none.
  TFont FontOf(const TComponentDescription& component) const;

 private:
  TFont formFont_;
  int measured_ = 1;
  int designed_ = 1;
};
