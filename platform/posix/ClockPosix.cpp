#include "Clock.h"

#include <chrono>

// Linux has no performance counter; the monotonic clock in nanoseconds is
// its high-resolution stand-in.
std::uint32_t ClockSeed() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
