/*
 * Checks how the raw bytes of a text file become the text of a pane. A byte-order mark selects
 * UTF-8 or either UTF-16 order, and bytes without a mark go to the ANSI decoder that the caller
 * passes in. The text then ends at the first NUL and its line breaks become CR LF. Passing Cp1250
 * or Cp1252 as that decoder keeps the results independent of the machine's locale.
 */
#include "TextDecoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A plain function with the page fixed, so that its address fits the decoder parameter of
// DecodeTextFile.
String Cp1250(std::string_view bytes) { return DecodeCodePage(1250, bytes); }
String Cp1252(std::string_view bytes) { return DecodeCodePage(1252, bytes); }

struct DecodingCase {
  const char* what;
  // A std::string rather than a C string, because many cases contain NUL bytes that would cut the
  // latter short.
  std::string bytes;
  String (*ansi)(std::string_view);
  String text;
};

// Broken input never fails the load: each lone surrogate or bad UTF-8 byte becomes one U+FFFD and
// the text goes on. In UTF-16 an odd last byte is dropped, so FF FE 41 00 42 gives just "A". The
// bytes 3D D8 00 DE are the units D83D DE00, a pair that makes U+1F600.
TEST(DecodeTextFile, ChoosesEncodingByMarkAndNormalisesText) {
  // Some literals are split so that a letter such as A or b does not become part of the hex escape
  // before it. Only CR directly followed by LF is one break, hence LF CR gives two.
  const std::vector<DecodingCase> cases = {
      {"UTF-8 mark", "\xEF\xBB\xBFP\xC5\x99\xC3\xADklad"s, Cp1252, u"Příklad"},
      {"UTF-16 LE mark", "\xFF\xFEP\x00\x59\x01\xED\x00"s, Cp1252, u"Pří"},
      {"UTF-16 BE mark", "\xFE\xFF\x00P\x01\x59\x00\xED"s, Cp1252, u"Pří"},
      {"no mark, Windows-1250", "P\xF8\xEDklad"s, Cp1250, u"Příklad"},
      {"no mark, Windows-1252", "P\xF8\xEDklad"s, Cp1252, u"Pøíklad"},
      {"half a UTF-8 mark is ANSI text", "\xEF\xBBx"s, Cp1252, u"ï»x"},
      {"UTF-8 mark alone", "\xEF\xBB\xBF"s, Cp1252, u""},
      {"UTF-16 LE mark alone", "\xFF\xFE"s, Cp1252, u""},
      {"UTF-16 BE mark alone", "\xFE\xFF"s, Cp1252, u""},
      {"empty file", ""s, Cp1252, u""},
      {"UTF-16 LE odd last byte", "\xFF\xFE"
                                  "A\x00"
                                  "B"s,
       Cp1252, u"A"},
      {"UTF-16 BE odd last byte", "\xFE\xFF\x00"
                                  "A\x00"s,
       Cp1252, u"A"},
      {"UTF-16 surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, Cp1252, u"\U0001F600"},
      {"UTF-16 lone surrogates", "\xFF\xFE\x00\xDC"
                                 "A\x00\x3D\xD8\r\x00\x3D\xD8"s,
       Cp1252, u"\uFFFDA\uFFFD\r\n\uFFFD"},
      {"UTF-16 BE pair cut by the odd last byte", "\xFE\xFF\xD8\x3D\xDE"s, Cp1252, u"\uFFFD"},
      {"lone CR, lone LF and CR LF", "a\rb\nc\r\nd"s, Cp1252, u"a\r\nb\r\nc\r\nd"},
      {"LF CR is two breaks", "a\n\rb"s, Cp1252, u"a\r\n\r\nb"},
      {"CR LF then LF", "a\r\n\nb"s, Cp1252, u"a\r\n\r\nb"},
      {"CR CR", "\r\r"s, Cp1252, u"\r\n\r\n"},
      {"trailing break gives an empty last line", "line\n"s, Cp1252, u"line\r\n"},
      {"breaks in UTF-16", "\xFF\xFE"
                           "a\x00\n\x00"
                           "b\x00\r\x00"s,
       Cp1252, u"a\r\nb\r\n"},
      {"text ends at NUL", "ab\0cd\ne"s, Cp1252, u"ab"},
      {"text ends at NUL in UTF-16", "\xFF\xFE"
                                     "a\x00\x00\x00"
                                     "b\x00"s,
       Cp1252, u"a"},
      {"text ends at NUL in UTF-8", "\xEF\xBB\xBF"
                                    "a\x00"
                                    "b"s,
       Cp1252, u"a"},
      {"break before NUL still converted", "a\r\0b"s, Cp1252, u"a\r\n"},
      {"invalid UTF-8 byte", "\xEF\xBB\xBF"
                             "a\xFF"
                             "b\nc"s,
       Cp1252, u"a\uFFFDb\r\nc"},
      {"truncated UTF-8 sequence at the end", "\xEF\xBB\xBFz\xC5"s, Cp1252, u"z\uFFFD"},
      {"lone continuation byte", "\xEF\xBB\xBF\x80\xC5\xBE"s, Cp1252, u"\uFFFDž"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The ANSI decoder is passed in every case, also where a mark makes it irrelevant. For
    // "P\xF8\xED" without a mark it decides the result: 0xF8 is ř in 1250 and ø in 1252.
    EXPECT_EQ(DecodeTextFile(c.bytes, c.ansi), c.text);
  }
}

// The same bytes mean different letters in the two Central and Western
// code pages; a file with a mark ignores the code page altogether.
TEST(DecodeTextFile, MarkOverridesAnsiCodePage) {
  // C4 8D is the UTF-8 form of U+010D, č. Read as ANSI it would be two characters, so a mistaken
  // use of either decoder would show.
  const std::string utf8 = "\xEF\xBB\xBF\xC4\x8D"s;
  EXPECT_EQ(DecodeTextFile(utf8, Cp1250), u"č");
  EXPECT_EQ(DecodeTextFile(utf8, Cp1252), u"č");
}

}  // namespace
