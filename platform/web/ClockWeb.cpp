#include <emscripten.h>

#include "Clock.h"

// The page's monotonic clock in microseconds, whose low bits change fastest.
std::uint32_t ClockSeed() { return static_cast<std::uint32_t>(static_cast<long long>(emscripten_get_now() * 1000.0)); }
