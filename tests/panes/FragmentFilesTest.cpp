#include "FragmentFiles.h"

#include <gtest/gtest.h>

namespace {

// The baseline row itself belongs to the bars above it.
TEST(ChartFragmentFor, BaselineRowIsAboveTheNextRowBelow) {
  EXPECT_EQ(ChartFragmentFor(0), u"t10_Img1.txt");
  EXPECT_EQ(ChartFragmentFor(150), u"t10_Img1.txt");
  EXPECT_EQ(ChartFragmentFor(151), u"t10_Img1_dole.txt");
  EXPECT_EQ(ChartFragmentFor(192), u"t10_Img1_dole.txt");
}

}  // namespace
