#include "CountsDescription.h"

#include <string>

String CountsDescription(const TDigitChart& chart) {
  String text = u"Četnosti: ";
  // Counted in 64 bits: ten counts near the 32-bit limit still add up.
  long long total = 0;
  for (int digit = 0; digit < 10; ++digit) {
    if (digit > 0) text += u", ";
    text += IntToStr(digit) + u": " + IntToStr(chart.Counts[digit]);
    total += chart.Counts[digit];
  }
  if (total == 0) return u"Zatím nebylo vylosováno žádné číslo.";
  return text + u"; celkem " + Utf8ToString(std::to_string(total));
}
