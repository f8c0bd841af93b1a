#include <gtest/gtest.h>

#include "TextCell.h"

namespace {

// Tahoma's design values: 2048 units per em, Windows ascent 2049 and descent
// 423. Its 8-point cell at 96 dpi is the 13 pixels the window is laid out by.
constexpr TFaceDesign Tahoma{2048, 2049, 423};

TEST(TextCell, HeightsBecomeEmSizesAsTheRasterApisMakeThem) {
  const struct {
    int height, em;
  } cases[] = {{-11, 11}, {-96, 96}, {13, 11}, {16, 13}, {1, 1}};
  for (const auto& c : cases) EXPECT_EQ(EmPixelsOf(c.height, &Tahoma), c.em) << "height " << c.height;
  EXPECT_EQ(EmPixelsOf(13, nullptr), 13) << "without a face a cell height stands for the em";
  const TFaceDesign empty{2048, 0, 0};
  EXPECT_EQ(EmPixelsOf(13, &empty), 13);
}

TEST(TextCell, CellIsTheWindowsAscentAndDescentScaledAndRounded) {
  const struct {
    int em, ascent, descent;
  } cases[] = {{11, 11, 2}, {13, 13, 3}, {16, 16, 3}, {96, 96, 20}};
  for (const auto& c : cases) {
    const TTextCell cell = TextCellOf(c.em, Tahoma);
    EXPECT_EQ(cell.Ascent, c.ascent) << "em " << c.em;
    EXPECT_EQ(cell.Descent, c.descent) << "em " << c.em;
  }
}

}  // namespace
