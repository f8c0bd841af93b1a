// Linux side of AnsiCodePage.h: the code page follows the user's locale as
// the Windows desktop would choose it, and glibc's iconv decodes it.

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "AnsiCodePage.h"
#include "LocaleCodePage.h"

namespace {

constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One conversion descriptor, closed on every way out.
class Converter {
 public:
  explicit Converter(const std::string& from) : cd_(iconv_open(kUtf16Native, from.c_str())) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("iconv cannot decode " + from + ": " + std::strerror(errno));
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
};

// What each byte means in the code page, asked of iconv one byte at a time.
// These code pages give every byte a meaning of its own, so the table is
// the whole conversion; it also keeps iconv from joining a letter and a
// following combining mark into one character, which Windows does not do.
std::array<char16_t, 256> ByteTable(int codePage) {
  Converter converter("CP" + std::to_string(codePage));
  std::array<char16_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    char* inPointer = &in;
    std::size_t inLeft = 1;
    char16_t out[2] = {};
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
    const bool converted = iconv(converter.Get(), &inPointer, &inLeft, &outPointer, &outLeft) !=
                           static_cast<std::size_t>(-1);
    // A letter that could take a combining mark is held back until now.
    iconv(converter.Get(), nullptr, nullptr, &outPointer, &outLeft);
    // A byte the code page leaves undefined: Windows gives it the code
    // point of the same number (0x81 becomes U+0081) instead of failing.
    table[byte] = converted && outLeft == sizeof out - sizeof(char16_t) ? out[0] : char16_t(byte);
  }
  return table;
}

}  // namespace

int AnsiCodePage() {
  // The first of these that is set and not empty names the locale of the
  // character set, as the C library itself decides.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return CodePageForLocale(locale);
  }
  return CodePageForLocale("C");
}

String DecodeCodePage(int codePage, std::string_view bytes) {
  const std::array<char16_t, 256> table = ByteTable(codePage);
  String text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = table[static_cast<unsigned char>(bytes[i])];
  return text;
}

String DecodeAnsi(std::string_view bytes) { return DecodeCodePage(AnsiCodePage(), bytes); }
