// Windows side of Clock.h: the performance counter, or the tick count where
// the counter is not available.

#include "WindowsWin32.h"

#include "Clock.h"

std::uint32_t ClockSeed() {
  LARGE_INTEGER counter;
  if (QueryPerformanceCounter(&counter)) return std::uint32_t(counter.QuadPart);
  return std::uint32_t(GetTickCount());
}
