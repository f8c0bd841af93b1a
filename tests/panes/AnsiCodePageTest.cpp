/*
 * Checks how a locale name leads to a Windows code page and how bytes are decoded with that page.
 * The first test hands names straight to CodePageForLocale, while the LocaleEnvironment tests set
 * the process's variables and let AnsiCodePage and DecodeAnsi find the page from them on each
 * call. The DecodeCodePage tests name the page themselves, so the environment has no part in them.
 */
#include "AnsiCodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "LocaleCodePage.h"

using namespace std::string_literals;

namespace {

TEST(CodePageForLocale, FollowsTheLanguage) {
  // Territory, encoding suffix and @ modifier vary or are absent, as in "cs" and "de_DE@euro", yet
  // the language alone explains each result. C, POSIX and Japanese all expect 1252, the page for
  // names without one of the other pages.
  const std::vector<std::pair<std::string_view, int>> cases = {
      {"cs_CZ.UTF-8", 1250}, {"cs", 1250},          {"sk_SK", 1250},     {"pl_PL.UTF-8", 1250},
      {"hu_HU", 1250},       {"sl_SI", 1250},       {"hr_HR", 1250},     {"ro_RO", 1250},
      {"sq_AL", 1250},       {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},     {"bg_BG", 1251},
      {"el_GR.UTF-8", 1253}, {"tr_TR", 1254},       {"az_AZ", 1254},     {"he_IL", 1255},
      {"ar_EG.UTF-8", 1256}, {"fa_IR", 1256},       {"et_EE", 1257},     {"lt_LT", 1257},
      {"vi_VN", 1258},       {"th_TH.UTF-8", 874},  {"en_US.UTF-8", 1252}, {"de_DE@euro", 1252},
      {"C", 1252},           {"C.UTF-8", 1252},     {"POSIX", 1252},     {"ja_JP.UTF-8", 1252},
  };
  for (const auto& [locale, codePage] : cases) {
    SCOPED_TRACE(std::string(locale));
    EXPECT_EQ(CodePageForLocale(locale), codePage);
  }
}

// Sets the three locale variables for one test and puts back what the
// process had before.
class LocaleEnvironment : public testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, distinct from an empty one, so that TearDown can
      // unset it again. The text is copied because a later setenv may invalidate the pointer from
      // getenv.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    // SetUp pushes the values in the order of kVariables, so the same index pairs a name with its
    // value.
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, FirstNonEmptyOfLcAllLcCtypeLang) {
  struct Case {
    std::optional<std::string> lcAll, lcCtype, lang;
    int codePage;
  };
  // An empty value counts as unset: with LC_ALL and LC_CTYPE both "", LANG's pl_PL decides and
  // gives 1250. With nothing set the result is 1252.
  const std::vector<Case> cases = {
      {"cs_CZ.UTF-8", std::nullopt, "en_US.UTF-8", 1250},
      {"en_US.UTF-8", std::nullopt, "cs_CZ.UTF-8", 1252},
      {std::nullopt, "ru_RU.UTF-8", "cs_CZ.UTF-8", 1251},
      {"el_GR.UTF-8", "ru_RU.UTF-8", "cs_CZ.UTF-8", 1253},
      {"", "", "pl_PL.UTF-8", 1250},
      {"", "tr_TR.UTF-8", "", 1254},
      {std::nullopt, std::nullopt, std::nullopt, 1252},
  };
  for (const auto& c : cases) {
    // Each row sets or unsets all three variables, so nothing is left over from the row before or
    // from the machine's own locale.
    Set("LC_ALL", c.lcAll);
    Set("LC_CTYPE", c.lcCtype);
    Set("LANG", c.lang);
    SCOPED_TRACE(c.lcAll.value_or("-") + " " + c.lcCtype.value_or("-") + " " + c.lang.value_or("-"));
    EXPECT_EQ(AnsiCodePage(), c.codePage);
  }
}

TEST_F(LocaleEnvironment, DecodeAnsiUsesTheLocalesCodePage) {
  Set("LC_ALL", "cs_CZ.UTF-8");
  // Byte 0x9A is š in both 1250 and 1252, but 0xE8 is č in the first and è in the second, so the
  // second letter shows which page was used.
  EXPECT_EQ(DecodeAnsi("\x9A\xE8"), u"šč");
  Set("LC_ALL", "en_GB.UTF-8");
  EXPECT_EQ(DecodeAnsi("\x9A\xE8"), u"šè");
}

TEST(DecodeCodePage, AcceptsEveryByte) {
  std::string all(256, '\0');
  for (int b = 0; b < 256; ++b) all[b] = char(b);
  for (int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
    SCOPED_TRACE(codePage);
    const String text = DecodeCodePage(codePage, all);
    ASSERT_EQ(text.size(), 256u);
    // The lower half is ASCII in all these pages, so it must equal its UTF-8 reading, including
    // the NUL at index 0, which must not end the text.
    EXPECT_EQ(text.substr(0, 128), Utf8ToString(all.substr(0, 128)));
    EXPECT_EQ(text.find(u'\uFFFD'), String::npos);
  }
}

// Windows decodes a byte its code page leaves undefined to the code point
// of the same number rather than failing; the text around it survives.
TEST(DecodeCodePage, UndefinedBytesKeepTheirNumber) {
  // The literal is split before the b because a hex escape takes every hex digit that follows, and
  // \x9Db would be read as one number.
  EXPECT_EQ(DecodeCodePage(1252, "a\x81\x8D\x8F\x90\x9D"
                                 "b"s),
            u"a\u0081\u008D\u008F\u0090\u009Db");
  EXPECT_EQ(DecodeCodePage(1250, "\x81\x83\x88\x90\x98\x9E"s), u"\u0081\u0083\u0088\u0090\u0098ž");
  // These three bytes are defined in 1252, so they take the page's own letters: 0x80 gives the
  // euro sign, not U+0080.
  EXPECT_EQ(DecodeCodePage(1252, "\x80\x9F\xFF"s), u"€Ÿÿ");
}

}  // namespace
