#include "TextDecoding.h"

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A surrogate without its partner is no character; like a damaged UTF-8
// sequence it becomes U+FFFD, so that a pane only ever holds whole characters.
void ReplaceLoneSurrogates(String& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) text[i] = u'\uFFFD';
  }
}

String DecodeUtf16(std::string_view bytes, bool bigEndian) {
  // Two bytes make one unit; a last byte without its partner is dropped.
  String text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char first = bytes[2 * i], second = bytes[2 * i + 1];
    text[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
  }
  ReplaceLoneSurrogates(text);
  return text;
}

String Decode(std::string_view bytes, String (*decodeAnsi)(std::string_view)) {
  using namespace std::string_view_literals;
  // Utf8ToString turns each byte of an invalid sequence into U+FFFD, so a
  // damaged file still shows everything around the damage.
  if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) return Utf8ToString(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE"sv)) return DecodeUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF"sv)) return DecodeUtf16(bytes.substr(2), true);
  return decodeAnsi(bytes);
}

// CR LF stays; a lone CR and a lone LF each become CR LF.
String WithCrLfBreaks(std::u16string_view text) {
  String result;
  result.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      result += u"\r\n";
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

String DecodeTextFile(std::string_view bytes, String (*decodeAnsi)(std::string_view)) {
  const String decoded = Decode(bytes, decodeAnsi);
  const std::u16string_view shown = std::u16string_view(decoded).substr(0, decoded.find(u'\0'));
  return WithCrLfBreaks(shown);
}
