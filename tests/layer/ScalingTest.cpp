#include "Scaling.h"

#include <gtest/gtest.h>

namespace {

// A face whose text cell is 13 pixels at the designed -11, as Tahoma's is,
// or 15 pixels: a screen whose fonts come out taller than designed.
int Tahoma13(const TFont& font) { return MulDivRounded(-font.Height, 13, 11); }
int Taller15(const TFont& font) { return MulDivRounded(-font.Height, 15, 11); }
int MeasuresNothing(const TFont&) { return 0; }

TFormDescription Designed() {
  TFormDescription form;
  form.ClientWidth = 792;
  form.ClientHeight = 566;
  form.Font.Height = -11;
  form.PixelsPerInch = 96;
  form.TextHeight = 13;
  return form;
}

TComponentDescription Image1() {
  return {.Name = u"Image1", .Left = 230, .Top = 224, .Width = 554, .Height = 193};
}

TEST(Scaling, ChangesNothingWhereTheTextMeasuresAsDesigned) {
  const TScaling scaling(Designed(), 96, Tahoma13);
  EXPECT_EQ(scaling.Bounds(Image1()), (TRect{230, 224, 784, 417}));
  EXPECT_EQ(scaling.Length(792), 792);
  EXPECT_EQ(scaling.FormFont().Height, -11);
}

TEST(Scaling, ScalesEdgesSoThatNeighboursStillMeet) {
  const TScaling scaling(Designed(), 96, Taller15);
  // 230 × 15/13 = 265.4 and 784 × 15/13 = 904.6: 640 wide, where scaling
  // the width alone would give 639 and leave a gap to a right neighbour.
  EXPECT_EQ(scaling.Bounds(Image1()), (TRect{265, 258, 905, 481}));
  TComponentDescription right = Image1();
  right.Left = 784;
  EXPECT_EQ(scaling.Bounds(right).Left, scaling.Bounds(Image1()).Right);
  EXPECT_EQ(scaling.Length(792), 914);
  EXPECT_EQ(scaling.Length(566), 653);
}

TEST(Scaling, ComponentFontsFollowTheRatioAndTheFormFontTheScreen) {
  TComponentDescription label{.Name = u"Label1"};
  label.Font = TFont{.Height = -96};
  const TScaling taller(Designed(), 96, Taller15);
  EXPECT_EQ(taller.FontOf(label).Height, -111);
  EXPECT_EQ(taller.FontOf(Image1()), taller.FormFont());

  // At 120 pixels per inch the form's font becomes -14, whose cell then
  // measures 17: everything else grows by 17/13.
  const TScaling larger(Designed(), 120, Tahoma13);
  EXPECT_EQ(larger.FormFont().Height, -14);
  EXPECT_EQ(larger.Length(13), 17);
}

TEST(Scaling, ADescriptionWithoutATextHeightOrAFontThatMeasuresNothingStaysAsDesigned) {
  TFormDescription noTextHeight = Designed();
  noTextHeight.TextHeight = 0;
  EXPECT_EQ(TScaling(noTextHeight, 96, Taller15).Length(554), 554);
  EXPECT_EQ(TScaling(Designed(), 96, MeasuresNothing).Length(554), 554);
}

TEST(MulDivRounded, RoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDivRounded(3, 1, 2), 2);
  EXPECT_EQ(MulDivRounded(-3, 1, 2), -2);
  EXPECT_EQ(MulDivRounded(-96, 15, 13), -111);
  EXPECT_EQ(MulDivRounded(5, 7, 0), 0);
}

}  // namespace
