#include "CreditTicker.h"

#include <algorithm>

#include "Color.h"
#include "Form.h"
#include "Random.h"

TCreditTicker CreditTicker{};

// Exactly 20 characters: the program's authors, "Autoři Náhodných čísel" with
// the program's name shortened to fit, and the year.
const char16_t CreditLine[21] = u"Autoři N. čísel 2026";

namespace {

constexpr int kLineLength = 20;
constexpr int kCharacterPitch = 14;

}  // namespace

void TickerStep(TForm& form) {
  std::copy(CreditLine, CreditLine + kLineLength, CreditTicker.CreditText + 1);
  TCanvas& canvas = form.Canvas();
  canvas.Font.Name = CreditFontName;
  CreditTicker.TickerPosition += 1;
  if (CreditTicker.TickerPosition > kLineLength) {
    CreditTicker.TickerPosition = 1;
    canvas.Font.Color = RGBColor(std::uint8_t(Random(256)), 0, 0);
  }
  const int x = form.Width() / 2 - 150 + kCharacterPitch * CreditTicker.TickerPosition;
  const int y = form.Height() - 48;
  canvas.TextOut(x, y, String(1, CreditTicker.CreditText[CreditTicker.TickerPosition]));
}
