/*
 * Checks the generator through its global state, RandSeed, which each test sets before it draws,
 * so the order of the tests does not matter. Known sequences pin the exact values, and the other
 * tests cover the wrap of the state, the bounds of the range and seeding from the clock.
 */
#include "Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct KnownSequence {
  const char* name;
  std::uint32_t seed;
  int range;
  std::vector<int> values;
};

std::ostream& operator<<(std::ostream& out, const KnownSequence& c) { return out << c.name; }

class RandomKnownSequence : public testing::TestWithParam<KnownSequence> {};

TEST_P(RandomKnownSequence, FollowsTheLinearCongruentialStep) {
  const KnownSequence& c = GetParam();
  RandSeed = c.seed;
  std::vector<int> drawn;
  for (std::size_t i = 0; i < c.values.size(); ++i) drawn.push_back(Random(c.range));
  EXPECT_EQ(drawn, c.values);
}

// From 0xFFFFFFFF the state steps to 0xF7F77BFC, about 0.969 of the full 32-bit range. That share
// of 10 is 9.69, giving 9, and of 256 it is 247.97, giving 247.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RandomKnownSequence,
    testing::Values(KnownSequence{"ZeroStateDigits", 0, 10, {0, 0, 8, 2, 2, 6, 3, 1, 3, 4}},
                    KnownSequence{"AllBitsDigit", 0xFFFFFFFFu, 10, {9}},
                    KnownSequence{"AllBitsRed", 0xFFFFFFFFu, 256, {247}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Random, StateAdvancesByTheMultiplierAndWraps) {
  RandSeed = 0xFFFFFFFFu;
  Random(10);
  // The product is formed in 64 bits, where it fits, and the cast keeps the low 32, as the
  // wrapping state does.
  EXPECT_EQ(RandSeed, std::uint32_t(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(Random, YieldsEveryValueOfTheRangeAndNeverTheRangeItself) {
  for (int range : {1, 2, 10, 256}) {
    RandSeed = 12345;
    std::set<int> seen;
    for (int i = 0; i < 100 * range; ++i) {
      const int value = Random(range);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, range);
      seen.insert(value);
    }
    // Every value was within bounds, so as many distinct values as the range is wide means that
    // none is missing.
    EXPECT_EQ(int(seen.size()), range) << "range " << range;
  }
}

TEST(Random, ClockSeedGivesDifferentSequencesInTwoRuns) {
  Randomize();
  const std::uint32_t first = RandSeed;
  // The clock ticks in nanoseconds: a short busy wait is enough to move it.
  std::uint32_t second = first;
  // The limit makes a clock that never moves fail the check below instead of hanging the test.
  for (int tries = 0; tries < 1000 && second == first; ++tries) {
    Randomize();
    second = RandSeed;
  }
  EXPECT_NE(first, second);
}

}  // namespace
