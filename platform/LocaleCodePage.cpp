/*
 * Maps a locale name to a Windows code page by its language part alone, through a linear search of
 * a fixed table.
 */
#include "LocaleCodePage.h"

#include <array>

namespace {

struct LanguageCodePage {
  std::string_view language;
  int codePage;
};

// The array size is written out and must grow with the list. The 1252 entries give the same result
// as the fallback.
constexpr std::array<LanguageCodePage, 33> kLanguages{{
    {"cs", 1250}, {"sk", 1250}, {"pl", 1250}, {"hu", 1250}, {"sl", 1250}, {"hr", 1250}, {"bs", 1250},
    {"ro", 1250}, {"sq", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"sr", 1251},
    {"mk", 1251}, {"el", 1253}, {"tr", 1254}, {"az", 1254}, {"he", 1255}, {"iw", 1255}, {"ar", 1256},
    {"fa", 1256}, {"ur", 1256}, {"et", 1257}, {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},
    {"C", 1252}, {"POSIX", 1252}, {"en", 1252}, {"de", 1252}, {"fr", 1252},
}};

}  // namespace

int CodePageForLocale(std::string_view locale) {
  // The language is what stands before the territory, the code set or the
  // modifier: "cs" in "cs_CZ.UTF-8@euro".
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  // The match is exact and case-sensitive: "pl_PL" yields 1250, while "PL" or an empty locale
  // falls through to 1252.
  for (const auto& entry : kLanguages)
    if (entry.language == language) return entry.codePage;
  return 1252;
}
