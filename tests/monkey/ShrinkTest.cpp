/*
 * Drives the shortening with a replay that needs no window: it looks only at which numbered steps
 * are left and answers with one of two failures or none.
 */
#include "Shrink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Steps told apart by their count N; the fault shows when the steps 3 and
// 7 have both been played, and another fault when step 5 is played alone
// before the last.
std::vector<MonkeyStep> Numbered(int count) {
  std::vector<MonkeyStep> steps(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) steps[std::size_t(i)].N = i;
  return steps;
}

bool Has(const std::vector<MonkeyStep>& steps, int n) {
  return std::any_of(steps.begin(), steps.end(), [n](const MonkeyStep& step) { return step.N == n; });
}

std::optional<std::string> Replay(const std::vector<MonkeyStep>& steps) {
  if (Has(steps, 3) && Has(steps, 7)) return "the label shows \"3\", not the last digit \"7\"";
  if (Has(steps, 5) && !Has(steps, 3)) return "the window is gone";
  return std::nullopt;
}

std::vector<int> NumbersOf(const std::vector<MonkeyStep>& steps) {
  std::vector<int> numbers;
  for (const MonkeyStep& step : steps) numbers.push_back(step.N);
  return numbers;
}

}  // namespace

TEST(ShrinkTest, KeepsOnlyShorterRunsThatFailTheSameWay) {
  // The cut of 8 to 14 is kept. Cutting 0 to 3 next leaves 5 without 3, which fails the other way
  // and is refused; smaller cuts then bring the run down to 3, 7 and the last step.
  const auto shortest = ShrinkFailingRun(Numbered(16), *Replay(Numbered(16)), Replay);
  EXPECT_EQ(NumbersOf(shortest), (std::vector<int>{3, 7, 15}));
}

TEST(ShrinkTest, StopsAfterItsReplayBudget) {
  int replays = 0;
  const auto counting = [&replays](const std::vector<MonkeyStep>& steps) {
    ++replays;
    return Replay(steps);
  };
  // The five replays cut 32, 31, 16, 16 and 8 steps; the second and fourth cuts are kept, so 0 to
  // 15 and 63 remain.
  const auto shortest = ShrinkFailingRun(Numbered(64), *Replay(Numbered(64)), counting, {.Replays = 5});
  EXPECT_EQ(replays, 5);
  EXPECT_EQ(Replay(shortest), Replay(Numbered(64))) << "what it prints still fails the same way";
}

TEST(ShrinkTest, AFailureKindLeavesOutItsFigures) {
  EXPECT_EQ(FailureKind("the label shows \"3\", not the last digit \"7\""), "the label shows");
  EXPECT_EQ(FailureKind("the counts sum to 4 after 5 presses"), "the counts sum to");
  EXPECT_EQ(FailureKind("the window is gone"), "the window is gone");
}
