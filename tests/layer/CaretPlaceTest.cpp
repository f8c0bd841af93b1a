/*
 * Pins down how CaretPlace clamps an asked position and moves it off a line break.
 */
#include <gtest/gtest.h>

#include "Memo.h"

namespace {

TEST(CaretPlace, StaysInTheTextAndNeverBetweenTheHalvesOfALineBreak) {
  const String text = u"ab\r\n\r\nc";
  const struct {
    // Position 3 splits the first CR LF, so it becomes 2.
    int asked, place;
  } cases[] = {{-5, 0}, {0, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 6}, {7, 7}, {99, 7}};
  for (const auto& c : cases) EXPECT_EQ(CaretPlace(text, c.asked), c.place) << "asked " << c.asked;
  EXPECT_EQ(CaretPlace(u"", 3), 0);
  EXPECT_EQ(CaretPlace(u"a\r", 2), 2) << "a CR at the end is no line break's first half";
}

}  // namespace
