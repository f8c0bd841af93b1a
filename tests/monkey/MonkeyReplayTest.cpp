/*
 * Plays recorded steps on a fresh MonkeyRun, one test for each entry of the table, and fails with
 * the message that Play returns.
 */
#include <gtest/gtest.h>

#include "MonkeyRun.h"

// Runs that the monkey once found failing, shortened, kept as plain tests
// of what was mended.
namespace {

struct FoundRun {
  const char* what;
  std::uint32_t programSeed;
  std::vector<MonkeyStep> steps;
};

std::ostream& operator<<(std::ostream& out, const FoundRun& run) { return out << run.what; }

// The tick comes before the button click because a press loads its text only while the box is
// ticked, and only a failing load raises the error box.
const FoundRun kFoundRuns[] = {
    {"the focus comes back to the button after the error box that its click raised",
     20261217,
     {
         {Act::ChangeFile, 0, 0, 0, 1, FileChange::Folder, {}},
         {Act::ClickCheckBox, 20, 438, 0, 0, FileChange::Restore, {}},
         {Act::Wait, 0, 0, 0, 0, FileChange::Restore, {}},
         {Act::ClickButton, 189, 255, 0, 0, FileChange::Restore, {}},
     }},
};

class MonkeyReplayTest : public testing::TestWithParam<FoundRun> {};

TEST_P(MonkeyReplayTest, KeepsThePromisesItOnceBroke) {
  MonkeyRun run{GetParam().programSeed};
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const std::optional<std::string> failure = run.Play(GetParam().steps[i]);
    // Stops at the first failure, as later steps would build on a broken state.
    ASSERT_FALSE(failure) << "step " << i + 1 << ": " << *failure;
  }
}

INSTANTIATE_TEST_SUITE_P(FoundByTheMonkey, MonkeyReplayTest, testing::ValuesIn(kFoundRuns));

}  // namespace
