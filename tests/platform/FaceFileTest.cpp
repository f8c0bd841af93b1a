#include "fontconfig/FaceFile.h"

#include <gtest/gtest.h>

#include "freetype/FontFace.h"

namespace {

// Fontconfig gives Liberation Mono for Courier New, the credit line's face.
TEST(FaceFile, MatchesASystemFaceAsFontconfigChoosesIt) {
  const auto file = MatchedFaceFile("Courier New", false);
  ASSERT_TRUE(file);
  const auto face = TFontFace::FromFile(file->Path, file->Index);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Metrics().UnitsPerEm, 2048);
  EXPECT_EQ(face->Metrics().WinAscent, 1705);
  EXPECT_EQ(face->Metrics().WinDescent, 615);
}

// The weight asked for chooses the file: bold Courier New is Liberation
// Mono's bold face, not its regular one drawn heavier.
TEST(FaceFile, MatchesTheBoldFaceForABoldRequest) {
  const auto regular = MatchedFaceFile("Courier New", false);
  const auto bold = MatchedFaceFile("Courier New", true);
  ASSERT_TRUE(regular && bold);
  EXPECT_NE(bold->Path, regular->Path);
  const auto face = TFontFace::FromFile(bold->Path, bold->Index);
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Metrics().WeightClass, 700);
}

}  // namespace
