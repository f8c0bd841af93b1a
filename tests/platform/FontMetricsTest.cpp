/*
 * Checks that fonts described by name, height and weight turn into the right Qt fonts and measure
 * in the expected whole pixels. Most tests need the Tahoma file and share a fixture that skips
 * them where it is absent; the rest hold for whatever face is found.
 */
#include "Backend.h"
#include "qt/FontQt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <string>

namespace {

bool TahomaInstalled() { return QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")); }

// A negative height gives the em size in pixels, a positive one the height of the whole cell,
// ascent plus descent.
TFont Tahoma(int height, bool bold = false) {
  TFont font;
  font.Name = u"Tahoma";
  font.Height = height;
  font.Bold = bold;
  return font;
}

class TahomaMetrics : public testing::Test {
 protected:
  void SetUp() override {
    if (!TahomaInstalled()) GTEST_SKIP() << "Tahoma from fonts-wine is not installed";
  }
};

TEST_F(TahomaMetrics, DefaultFontIsTahomaAtEightPoints) {
  const TFont font = DefaultFont();
  EXPECT_EQ(font.Name, u"Tahoma");
  // Eight points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11 and negative as an em
  // size.
  EXPECT_EQ(font.Height, -11);  // the offscreen screen has 96 dpi
  EXPECT_FALSE(font.Bold);
  EXPECT_EQ(font.Color, clWindowText);
  // Registered from fonts-wine, the family really resolves to that file.
  EXPECT_EQ(QFontInfo(ToQFont(font)).family(), QStringLiteral("Tahoma"));
}

struct CellCase {
  const char* name;
  int height;
  bool bold;
  int ascent;
  int descent;
  int digitWidth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CellCase; failures then show the name, not raw bytes.
void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class TahomaCells : public TahomaMetrics, public testing::WithParamInterface<CellCase> {};

// The window's text, the button's caption and the big digit label: cells as
// the Windows metrics give them (Qt's own metrics say 11 for the first).
TEST_P(TahomaCells, MeasureByTheWindowsAscentAndDescent) {
  const CellCase& c = GetParam();
  const TFont font = Tahoma(c.height, c.bold);
  const TTextCell cell = MeasureTextCell(font);
  EXPECT_EQ(cell.Ascent, c.ascent);
  EXPECT_EQ(cell.Descent, c.descent);
  EXPECT_EQ(TextCellHeight(font), c.ascent + c.descent);
  EXPECT_EQ(TextWidth(font, u"0"), c.digitWidth);
  // Whole-pixel advances without kerning: ten digits are ten digit widths.
  EXPECT_EQ(TextWidth(font, u"0123456789"), 10 * c.digitWidth);

  const QFont qfont = ToQFont(font);
  EXPECT_EQ(QFontInfo(qfont).pixelSize(), -c.height);
  EXPECT_EQ(QFontInfo(qfont).bold(), c.bold);
}

// The font's units are scaled to pixels and rounded: at 96 pixels the descent is 423 * 96 / 2048 =
// 19.8, so 20, and the cell is 96 + 20 = 116 high.
INSTANTIATE_TEST_SUITE_P(FontQt, TahomaCells,
                         testing::Values(CellCase{"WindowText", -11, false, 11, 2, 6},
                                         CellCase{"ButtonCaption", -16, true, 16, 3, 10},
                                         CellCase{"DigitLabel", -96, false, 96, 20, 52}),
                         [](const testing::TestParamInfo<CellCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TahomaMetrics, PositiveHeightIsTheWholeCell) {
  // The em is the cell's share of 2048 in 2049 + 423 units: 13 * 2048 / 2472 = 10.8, rounded to
  // 11.
  EXPECT_EQ(ToQFont(Tahoma(13)).pixelSize(), 11);
  EXPECT_EQ(ToQFont(Tahoma(116)).pixelSize(), 96);
  EXPECT_EQ(TextCellHeight(Tahoma(13)), 13);
}

TEST_F(TahomaMetrics, SmallTextIsAliasedAndLargeTextSmoothed) {
  // Tahoma's own table asks for smoothing only above 16 pixels per em.
  EXPECT_TRUE(ToQFont(Tahoma(-11)).styleStrategy() & QFont::NoAntialias);
  EXPECT_TRUE(ToQFont(Tahoma(-16, true)).styleStrategy() & QFont::NoAntialias);
  EXPECT_FALSE(ToQFont(Tahoma(-96)).styleStrategy() & QFont::NoAntialias);
}

// Which face stands in depends on the installed fonts, so only lower bounds are checked.
TEST(FontQt, UnknownFamilyFallsBackToAMeasurableFace) {
  TFont font;
  font.Name = u"No Such Family Anywhere";
  font.Height = -11;
  EXPECT_GE(TextCellHeight(font), 11);
  EXPECT_GT(TextWidth(font, u"0123456789"), 0);
}

TEST(FontQt, EmptyTextHasNoWidth) { EXPECT_EQ(TextWidth(Tahoma(-11), u""), 0); }

TEST(FontQt, StringsConvertWithoutLoss) {
  // The escaped character lies beyond U+FFFF, so it takes a surrogate pair in UTF-16 and four
  // bytes in UTF-8.
  const String text = u"Náhodná čísla \U0001F3B2 ř";
  EXPECT_EQ(ToQString(text), QString::fromUtf8("Náhodná čísla \xF0\x9F\x8E\xB2 ř"));
  EXPECT_EQ(FromQString(ToQString(text)), text);
  EXPECT_EQ(FromQString(QString()), String());
}

}  // namespace
