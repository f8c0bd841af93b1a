#include "Shrink.h"

std::vector<MonkeyStep> ShrinkFailingRun(std::vector<MonkeyStep> steps,
                                         const std::function<bool(const std::vector<MonkeyStep>&)>& fails) {
  // The last step is where the failure showed; it always stays.
  for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start + 1 < steps.size();) {
      const std::size_t end = std::min(start + chunk, steps.size() - 1);
      std::vector<MonkeyStep> shorter(steps.begin(), steps.begin() + std::ptrdiff_t(start));
      shorter.insert(shorter.end(), steps.begin() + std::ptrdiff_t(end), steps.end());
      if (fails(shorter))
        steps = std::move(shorter);
      else
        start = end;
    }
  }
  return steps;
}
