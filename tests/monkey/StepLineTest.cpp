#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "StepLine.h"

namespace {

// Each kind of step, with and without box steps: a line read and written
// again is the same line, so that a run printed by one monkey replays in
// the other as it was.
TEST(StepLineTest, ReadsBackWhatItWrites) {
  const char* lines[] = {
      "click-button 40 250",
      "click-chart none",
      "other-button-chart middle 300 260",
      "click-anywhere right 500 20 | held-key Space 8, click-window 3 4 middle, wait 100",
      "double-click-anywhere 12 300",
      "key-shift-enter | wait 0",
      "type-character q",
      "hold-key Tab 1",
      "resize 160 760",
      "restore-size",
      "wait 250",
      "change-file t10_Img1_dole.txt invalid-utf8 | held-key Escape 2",
  };
  for (const char* line : lines) EXPECT_EQ(StepLine(ParseStepLine(line)), line);
}

TEST(StepLineTest, RefusesALineThatNamesNoStep) {
  const char* lines[] = {
      "click-sky 1 2", "click-button 40", "hold-key Home 3", "wait 5 6",
      "click-anywhere left 1 2 | jump 3", "change-file t10_other.txt empty",
  };
  for (const char* line : lines) EXPECT_THROW(ParseStepLine(line), std::invalid_argument) << line;
}

}  // namespace
