#pragma once

#include <string_view>

// The Windows ANSI code page that desktop systems give a locale such as
// "cs_CZ.UTF-8": 1250 for Czech and the other Central European languages,
// 1251 for Cyrillic ones, and so on; 1252 for every other locale.
int CodePageForLocale(std::string_view locale);
