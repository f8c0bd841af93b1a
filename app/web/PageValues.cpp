// Writes what the page's start script needs to know of the program, taken
// from the program itself, for the site's build to put into start.js: the
// text the program reads as it starts, which the page fetches from the first
// moment, and the fonts the window draws with, which the page loads before
// the program starts, as CSS font shorthands.
//
// Usage: page_values INTRODUCTION_FILE FONTS_FILE
// (each gets one line: the introduction's name; the fonts as the JavaScript
// strings of an array's items, smallest first)

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "CreditTicker.h"
#include "FragmentFiles.h"
#include "Unit1.h"

namespace {

// The window's fonts: its own, which its components and its canvas start
// from, those its components set, and the credit line's face at the
// canvas's height.
std::vector<TFont> WindowFonts() {
  std::vector<TFont> fonts{Form1Description.Font};
  for (const TComponentDescription& component : Form1Description.Components)
    if (component.Font) fonts.push_back(*component.Font);
  std::stable_sort(fonts.begin(), fonts.end(), [](const TFont& a, const TFont& b) { return a.Height > b.Height; });
  TFont credit = Form1Description.Font;
  credit.Name = CreditFontName;
  fonts.push_back(credit);
  return fonts;
}

// A font as CSS names it: the window is designed at 96 dots per inch, where
// a character height of N (a negative Height) is N CSS pixels.
std::string CssFont(const TFont& font) {
  if (font.Height >= 0) throw std::runtime_error("a font of the window is given by its cell height: " +
                                                 std::to_string(font.Height));
  return std::string(font.Bold ? "bold " : "") + std::to_string(-font.Height) + "px \"" +
         StringToUtf8(font.Name) + "\"";
}

std::string FontItems() {
  std::vector<std::string> written;
  for (const TFont& font : WindowFonts()) {
    const std::string item = "'" + CssFont(font) + "'";
    if (std::find(written.begin(), written.end(), item) == written.end()) written.push_back(item);
  }
  std::string items;
  for (const std::string& item : written) items += (items.empty() ? "" : ", ") + item;
  return items;
}

bool WriteLine(const char* path, const std::string& line) {
  std::FILE* file = std::fopen(path, "w");
  if (!file) return false;
  const bool written = std::fputs((line + "\n").c_str(), file) >= 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: page_values INTRODUCTION_FILE FONTS_FILE\n", stderr);
    return 2;
  }
  try {
    if (!WriteLine(argv[1], StringToUtf8(IntroFile)) || !WriteLine(argv[2], FontItems())) {
      std::perror("page_values");
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "page_values: %s\n", error.what());
    return 1;
  }
  return 0;
}
