/*
 * Shortens a failing list of steps by cutting ever smaller stretches out of it and replaying what
 * is left, and reduces failure messages to the part by which two failures are compared.
 */
#include "Shrink.h"

#include <algorithm>

std::string FailureKind(const std::string& failure) {
  // Without a figure or quote, end is npos and the whole message is the kind.
  const std::size_t end = failure.find_first_of("0123456789\"");
  std::string kind = failure.substr(0, end);
  while (!kind.empty() && kind.back() == ' ') kind.pop_back();
  return kind;
}

std::vector<MonkeyStep> ShrinkFailingRun(
    std::vector<MonkeyStep> steps, const std::string& failure,
    const std::function<std::optional<std::string>(const std::vector<MonkeyStep>&)>& replay,
    ShrinkLimits limits) {
  const std::string kind = FailureKind(failure);
  const auto deadline = std::chrono::steady_clock::now() + limits.Time;
  int replays = 0;
  const auto more = [&] { return replays < limits.Replays && std::chrono::steady_clock::now() < deadline; };
  // The last step is where the failure showed; it always stays.
  for (std::size_t chunk = steps.size() / 2; chunk >= 1 && more(); chunk /= 2) {
    for (std::size_t start = 0; start + 1 < steps.size() && more();) {
      const std::size_t end = std::min(start + chunk, steps.size() - 1);
      std::vector<MonkeyStep> shorter(steps.begin(), steps.begin() + std::ptrdiff_t(start));
      shorter.insert(shorter.end(), steps.begin() + std::ptrdiff_t(end), steps.end());
      ++replays;
      const std::optional<std::string> outcome = replay(shorter);
      // After a kept cut start stays, because the following steps have moved down to that index;
      // otherwise the next cut begins past the stretch that was needed.
      if (outcome && FailureKind(*outcome) == kind)
        steps = std::move(shorter);
      else
        start = end;
    }
  }
  return steps;
}
