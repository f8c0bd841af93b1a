// The web side of AnsiCodePage.h: the code page follows the browser's
// language as the Windows desktop would choose it for that language, and
// its bytes are decoded by the tables of AnsiCodePage.cpp.

#include <emscripten.h>

#include <string>

#include "AnsiCodePage.h"
#include "LocaleCodePage.h"

namespace {

// "cs-CZ" from the browser is "cs_CZ" as a locale names it.
EM_JS(int, ansi_language, (char* language, int size), {
  var tag = (navigator.language || 'C').replace(/-/g, '_');
  stringToUTF8(tag, language, size);
  return 0;
});

}  // namespace

int AnsiCodePage() {
  char language[64] = {};
  ansi_language(language, int(sizeof language));
  return CodePageForLocale(language);
}

String DecodeAnsi(std::string_view bytes) { return DecodeCodePage(AnsiCodePage(), bytes); }
