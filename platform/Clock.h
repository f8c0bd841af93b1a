#pragma once

#include <cstdint>

// The low 32 bits of the high-resolution monotonic clock, or of the
// millisecond tick count where there is no such clock. Seeds generators.
std::uint32_t ClockSeed();
