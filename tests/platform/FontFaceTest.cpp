#include "freetype/FontFace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const TahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

std::string Contents(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TahomaFace : public testing::Test {
 protected:
  void SetUp() override {
    data = Contents(TahomaFile);
    if (data.empty()) GTEST_SKIP() << "Tahoma from fonts-wine is not installed";
  }
  std::string data;
};

// The figures of fonts-wine's Tahoma that the window's text cells come from:
// 2049 + 423 units of 2048 make the 13-pixel cell of an 11-pixel em.
TEST_F(TahomaFace, GivesTheWindowsAscentDescentUnitsAndWeight) {
  const auto face = TFontFace::FromData(data);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Metrics().UnitsPerEm, 2048);
  EXPECT_EQ(face->Metrics().WinAscent, 2049);
  EXPECT_EQ(face->Metrics().WinDescent, 423);
  EXPECT_EQ(face->Metrics().WeightClass, 400);
}

// Tahoma's gasp table keeps small text aliased, as Windows draws it.
TEST_F(TahomaFace, AsksForSmoothingOnlyFromItsGaspThreshold) {
  const auto face = TFontFace::FromData(data);
  ASSERT_TRUE(face);
  EXPECT_FALSE(face->SmoothAt(11));
  EXPECT_FALSE(face->SmoothAt(16));
  EXPECT_TRUE(face->SmoothAt(96));
  EXPECT_TRUE(face->SmoothAt(70000));
}

// Cut anywhere, the data gives either no face or the true figures, never
// figures read past its end (the sanitizer build watches the reads).
TEST_F(TahomaFace, TruncatedDataGivesNoFaceOrTheTrueFigures) {
  for (const std::size_t length : {std::size_t(0), std::size_t(4), std::size_t(12), std::size_t(100),
                                   std::size_t(400), std::size_t(4000), data.size() / 2, data.size() - 1}) {
    const auto face = TFontFace::FromData(data.substr(0, length));
    if (!face) continue;
    EXPECT_EQ(face->Metrics().WinAscent, 2049) << "cut at " << length;
    EXPECT_EQ(face->Metrics().UnitsPerEm, 2048) << "cut at " << length;
    face->SmoothAt(11);
  }
  EXPECT_FALSE(TFontFace::FromData(data.substr(0, 100)));
}

// Read from its file, the face gives the figures it gives from its data.
TEST_F(TahomaFace, FromItsFileGivesTheSameFigures) {
  const auto face = TFontFace::FromFile(TahomaFile, 0);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Metrics().UnitsPerEm, 2048);
  EXPECT_EQ(face->Metrics().WinAscent, 2049);
  EXPECT_EQ(face->Metrics().WinDescent, 423);
  EXPECT_FALSE(face->SmoothAt(11));
}

// A missing file, a file that is no font, and an index past the file's one
// face give no face.
TEST_F(TahomaFace, FileOrIndexWithoutAFaceGivesNoFace) {
  EXPECT_FALSE(TFontFace::FromFile("no-such-face.ttf", 0));
  EXPECT_FALSE(TFontFace::FromFile("FontFaceTest.cpp", 0));
  EXPECT_FALSE(TFontFace::FromFile(TahomaFile, 1));
}

TEST(FontFace, DataThatIsNoFontGivesNoFace) {
  EXPECT_FALSE(TFontFace::FromData(""));
  EXPECT_FALSE(TFontFace::FromData(std::string(5000, '\x7f')));
}

}  // namespace
