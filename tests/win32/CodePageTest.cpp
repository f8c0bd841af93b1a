#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include <string>

#include "AnsiCodePage.h"

namespace {

// The layer's tables against the system's own, byte by byte. A byte that a
// code page leaves undefined keeps its own number in the layer, where the
// system may give it a private-use character instead.
TEST(DecodeCodePage, AgreesWithTheSystemsTables) {
  for (const int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
    std::string all(256, '\0');
    for (int byte = 0; byte < 256; ++byte) all[std::size_t(byte)] = char(byte);
    const String decoded = DecodeCodePage(codePage, all);
    ASSERT_EQ(decoded.size(), 256u) << codePage;
    for (int byte = 0; byte < 256; ++byte) {
      const char in = char(byte);
      wchar_t system = 0;
      ASSERT_EQ(MultiByteToWideChar(UINT(codePage), 0, &in, 1, &system, 1), 1) << codePage << " " << byte;
      const bool privateUse = system >= 0xE000 && system <= 0xF8FF;
      EXPECT_EQ(decoded[std::size_t(byte)], privateUse ? char16_t(byte) : char16_t(system))
          << "code page " << codePage << ", byte " << byte;
    }
  }
}

TEST(DecodeCodePage, RefusesACodePageWithoutATable) {
  EXPECT_THROW(DecodeCodePage(932, "abc"), std::runtime_error);
}

}  // namespace
