// Linux side of AnsiCodePage.h: the code page follows the user's locale as
// the Windows desktop would choose it; its bytes are decoded by the tables
// of AnsiCodePage.cpp.

#include <cstdlib>

#include "AnsiCodePage.h"
#include "LocaleCodePage.h"

int AnsiCodePage() {
  // The first of these that is set and not empty names the locale of the
  // character set, as the C library itself decides.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return CodePageForLocale(locale);
  }
  return CodePageForLocale("C");
}

String DecodeAnsi(std::string_view bytes) { return DecodeCodePage(AnsiCodePage(), bytes); }
