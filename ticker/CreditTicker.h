#pragma once

#include <cstdint>

class TForm;

// The credit line typed at the bottom of the window, one character a tick.
struct TCreditTicker {
  char16_t CreditText[21];  // 1-based: CreditText[1..20]; [0] is unused
  std::int32_t TickerPosition;
};

extern TCreditTicker CreditTicker;

// The 20 characters of the credit line.
extern const char16_t CreditLine[21];

// The face the credit line is typed in, at the height of the form's font.
inline constexpr char16_t CreditFontName[] = u"Courier New";

// One step of the animation: draws the next character of the credit line on
// the form's own surface, under the lower pane; after the last one it starts
// again from the first in a new random shade of red.
void TickerStep(TForm& form);
