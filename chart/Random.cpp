#include "Random.h"

#include "Clock.h"

std::uint32_t RandSeed = 0;

void Randomize() { RandSeed = ClockSeed(); }

int Random(int range) {
  RandSeed = RandSeed * 134775813u + 1u;  // unsigned arithmetic wraps modulo 2^32
  // The upper half of the 64-bit product spreads the state evenly over the range.
  return int((std::uint64_t(RandSeed) * std::uint32_t(range)) >> 32);
}
