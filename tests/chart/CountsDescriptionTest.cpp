/*
 * Checks the sentence that puts a chart's counts into words. Each case gives ten counts and the
 * exact text expected, and the test builds a chart of its own from them, so the global DigitChart
 * plays no part.
 */
#include "CountsDescription.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct CountsCase {
  const char* name;
  std::array<std::int32_t, 10> counts;
  const char* expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const CountsCase& c, std::ostream* out) { *out << c.name; }

TDigitChart ChartWith(const std::array<std::int32_t, 10>& counts) {
  // Value-initialised, so the fields that the loop does not set are zero.
  TDigitChart chart{};
  for (int digit = 0; digit < 10; ++digit) chart.Counts[digit] = counts[digit];
  return chart;
}

class CountsDescriptionTest : public testing::TestWithParam<CountsCase> {};

TEST_P(CountsDescriptionTest, NamesEachDigitsCountAndTheirTotal) {
  EXPECT_EQ(StringToUtf8(CountsDescription(ChartWith(GetParam().counts))), GetParam().expected);
}

// Empty braces make all ten counts zero, which gives a sentence of its own instead of a list. In
// the last case 2147483647 + 2147483647 = 4294967294 does not fit a 32-bit signed integer, so the
// total needs a wider type than the counts.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountsDescriptionTest,
    testing::Values(
        CountsCase{"NothingDrawnYet", {}, "Zatím nebylo vylosováno žádné číslo."},
        CountsCase{"OneDrawOfTheLastDigit",
                   {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                   "Četnosti: 0: 0, 1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 1; celkem 1"},
        CountsCase{"EveryDigitDrawn",
                   {3, 5, 1, 2, 4, 6, 0, 7, 1, 2},
                   "Četnosti: 0: 3, 1: 5, 2: 1, 3: 2, 4: 4, 5: 6, 6: 0, 7: 7, 8: 1, 9: 2; celkem 31"},
        // A very long lesson: the total passes what one count can hold.
        CountsCase{"TotalBeyondOneCountsRange",
                   {2147483647, 2147483647, 0, 0, 0, 0, 0, 0, 0, 0},
                   "Četnosti: 0: 2147483647, 1: 2147483647, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0; "
                   "celkem 4294967294"}),
    [](const testing::TestParamInfo<CountsCase>& info) { return std::string(info.param.name); });

}  // namespace
