#pragma once

#include <cstdint>

// The process-wide pseudo-random generator: one 32-bit state, a linear
// congruential step per request. The digit draw and the credit ticker both
// take their values from it, so their draws interleave.
extern std::uint32_t RandSeed;

// Seeds the state from the clock. Called once, at start-up, before any window.
void Randomize();

// Advances the state and maps it onto 0 .. range−1 (range > 0).
int Random(int range);
