#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MonkeyStep.h"

// How much the shortening of a failing run may spend: so many replays, and
// so much time, after which it prints the shortest run found so far instead
// of ending in the test's time limit with nothing.
struct ShrinkLimits {
  int Replays = 150;
  std::chrono::steady_clock::duration Time = std::chrono::minutes(5);
};

// Which promise a failure broke: its message up to the first figure or
// quoted text, so that "the label shows "3", not …" and "the label shows
// "7", not …" are one failure and "the window is gone" another.
std::string FailureKind(const std::string& failure);

// The shortest run found that still fails as the whole run did, by
// halving: runs with a half, a quarter, … of the steps left out are
// replayed, and each that fails the same way is kept; one that fails some
// other way shows another fault and is not. replay plays a run from a fresh
// window and says how it failed, if it did.
std::vector<MonkeyStep> ShrinkFailingRun(
    std::vector<MonkeyStep> steps, const std::string& failure,
    const std::function<std::optional<std::string>(const std::vector<MonkeyStep>&)>& replay,
    ShrinkLimits limits = {});
