/*
 * Converts between UTF-8 and UTF-16 one code point at a time: each loop decodes a code, checks it,
 * and passes it to AppendUtf16 or AppendUtf8. Malformed input never stops a conversion; it yields
 * U+FFFD and reading goes on.
 */
#include "String.h"

namespace {

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | code >> 6);
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | code >> 12);
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | code >> 18);
    out += char(0x80 | (code >> 12 & 0x3F));
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

void AppendUtf16(String& out, char32_t code) {
  if (code < 0x10000) {
    out += char16_t(code);
  } else {
    // U+1F600 leaves F600 here, whose upper and lower ten bits give the pair D83D DE00.
    code -= 0x10000;
    out += char16_t(0xD800 | code >> 10);
    out += char16_t(0xDC00 | (code & 0x3FF));
  }
}

}  // namespace

String Utf8ToString(std::string_view utf8) {
  String out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = utf8[i];
    const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = utf8[i + k];
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    // Indexed by length: a code below its entry was spelt with too many bytes, as C0 80 for zero,
    // and is refused.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    // Messages from the C++ library are meant as UTF-8; a stray byte becomes
    // the replacement character rather than cutting the message short.
    AppendUtf16(out, valid ? code : U'\uFFFD');
    // A bad sequence consumes only its first byte, so C3 41 gives the replacement character and
    // then A.
    i += valid ? length : 1;
  }
  return out;
}

std::string StringToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The pre-increment consumes the low surrogate, so the loop does not meet it again as an
      // unpaired one.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
  return out;
}

String IntToStr(int value) {
  const std::string digits = std::to_string(value);
  return String(digits.begin(), digits.end());
}
