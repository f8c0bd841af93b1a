/*
 * Checks the chart's state without drawing anything: the geometry, the digit drawn and the counts.
 * Drawing a digit and counting it are separate calls, and the count goes to whatever LastDigit
 * holds, so CountDigit has to follow its DrawDigit.
 */
#include "DigitChart.h"

#include <gtest/gtest.h>

#include <array>

#include "Random.h"

namespace {

class DigitChartTest : public testing::Test {
 protected:
  void SetUp() override { DigitChart = TDigitChart{}; }
};

TEST_F(DigitChartTest, StartsZeroedUntilTheGeometryIsAssigned) {
  EXPECT_EQ(DigitChart.LastDigit, 0);
  EXPECT_EQ(DigitChart.OriginX, 0);
  EXPECT_EQ(DigitChart.OriginY, 0);
  AssignChartGeometry();
  EXPECT_EQ(DigitChart.OriginX, 20);
  EXPECT_EQ(DigitChart.OriginY, 150);
  EXPECT_EQ(DigitChart.BarPitch, 45);
  EXPECT_EQ(DigitChart.BarHalfWidth, 5);
}

TEST_F(DigitChartTest, DrawDigitStoresAndReturnsTheGeneratorsDigit) {
  RandSeed = 0;
  // The digits depend on the state alone, so starting from 0 fixes the whole sequence.
  for (int expected : {0, 0, 8, 2, 2, 6}) {
    EXPECT_EQ(DrawDigit(), expected);
    EXPECT_EQ(DigitChart.LastDigit, expected);
  }
}

TEST_F(DigitChartTest, EachCountEqualsThePressesThatDrewIt) {
  RandSeed = 987654321;
  std::array<int, 10> expected{};
  for (int press = 0; press < 5000; ++press) {
    const int digit = DrawDigit();
    ++expected[digit];
    // Left out, or called twice, this would make the counts differ from the tally kept here.
    CountDigit();
  }
  for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(DigitChart.Counts[digit], expected[digit]);
}

TEST_F(DigitChartTest, CountDigitCountsOnlyTheLastDigit) {
  DigitChart.LastDigit = 7;
  CountDigit();
  CountDigit();
  for (int digit = 0; digit < 10; ++digit) EXPECT_EQ(DigitChart.Counts[digit], digit == 7 ? 2 : 0);
}

}  // namespace
