#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "MonkeyStep.h"

// The shortest run found that still fails, by halving: runs with a half, a
// quarter, … of the steps left out are replayed, and each that still fails
// is kept. fails replays a run from a fresh window.
std::vector<MonkeyStep> ShrinkFailingRun(std::vector<MonkeyStep> steps,
                                         const std::function<bool(const std::vector<MonkeyStep>&)>& fails);
