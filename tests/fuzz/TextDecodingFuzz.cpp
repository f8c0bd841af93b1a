// libFuzzer target over the road from a text file's bytes to a pane's text:
// mark detection, UTF-8 and UTF-16 decoding, the code pages, the NUL rule
// and the line breaks. The first input byte picks the code page that a file
// without a mark is read in; the rest is the file. Besides the sanitizers,
// the target aborts whenever the text breaks a rule that every pane text
// must keep, or loses or invents a character of the file.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AnsiCodePage.h"
#include "TextDecoding.h"

namespace {

// The Windows single-byte code pages the program may meet as the system's.
constexpr std::array<int, 10> kCodePages{874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
int chosenCodePage = 1252;

String DecodeChosen(std::string_view bytes) { return DecodeCodePage(chosenCodePage, bytes); }

[[noreturn]] void Broken(const char* rule) {
  std::fprintf(stderr, "pane text breaks a rule: %s\n", rule);
  std::abort();
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// What a pane text must be: no NUL, every CR with its LF and every LF with
// its CR, and well-formed UTF-16 (each surrogate in a pair).
void CheckWellFormed(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\0') Broken("NUL in the text");
    if (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) Broken("CR without LF");
    if (c == u'\n' && (i == 0 || text[i - 1] != u'\r')) Broken("LF without CR");
    if (IsHigh(c) && (i + 1 == text.size() || !IsLow(text[i + 1]))) Broken("lone high surrogate");
    if (IsLow(c) && (i == 0 || !IsHigh(text[i - 1]))) Broken("lone low surrogate");
  }
}

// Line breaks and other units of a file's text up to its first NUL, counted
// on the file's own units: a break is CR LF, a lone CR or a lone LF.
struct Census {
  std::size_t breaks = 0;
  std::size_t others = 0;
};

template <class Unit>
Census CountUnits(const Unit* units, std::size_t count) {
  Census census;
  for (std::size_t i = 0; i < count && units[i] != 0; ++i) {
    if (units[i] == '\r' || units[i] == '\n') {
      ++census.breaks;
      if (units[i] == '\r' && i + 1 < count && units[i + 1] == '\n') ++i;
    } else {
      ++census.others;
    }
  }
  return census;
}

Census CountText(std::u16string_view text) { return CountUnits(text.data(), text.size()); }

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unsigned char first = bytes[2 * i], second = bytes[2 * i + 1];
    units[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  return units;
}

// The file's breaks all come out, and every other unit up to the first NUL
// gives exactly one unit of text (UTF-8: at most one per byte).
void CheckNothingLost(std::string_view file, std::u16string_view text) {
  using namespace std::string_view_literals;
  const Census shown = CountText(text);
  Census source;
  bool oneToOne = true;
  if (file.starts_with("\xEF\xBB\xBF"sv)) {
    const std::string_view body = file.substr(3);
    source = CountUnits(body.data(), body.size());
    oneToOne = false;
  } else if (file.starts_with("\xFF\xFE"sv) || file.starts_with("\xFE\xFF"sv)) {
    const std::u16string units = Utf16Units(file.substr(2), file[0] == '\xFE');
    source = CountUnits(units.data(), units.size());
  } else {
    source = CountUnits(file.data(), file.size());
  }
  if (shown.breaks != source.breaks) Broken("line breaks lost or invented");
  if (oneToOne ? shown.others != source.others : shown.others > source.others)
    Broken("characters lost or invented");
}

std::string Utf16LeFile(std::u16string_view text) {
  std::string file = "\xFF\xFE";
  for (const char16_t c : text) {
    file += char(c & 0xFF);
    file += char(c >> 8);
  }
  return file;
}

// A pane text saved again, with a UTF-8 or a UTF-16 mark, reads back as itself.
void CheckRoundTrip(const String& text) {
  if (DecodeTextFile("\xEF\xBB\xBF" + StringToUtf8(text), DecodeChosen) != text) Broken("UTF-8 round trip");
  if (DecodeTextFile(Utf16LeFile(text), DecodeChosen) != text) Broken("UTF-16 round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  chosenCodePage = kCodePages[data[0] % kCodePages.size()];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  const String text = DecodeTextFile(file, DecodeChosen);
  CheckWellFormed(text);
  CheckNothingLost(file, text);
  CheckRoundTrip(text);
  return 0;
}
