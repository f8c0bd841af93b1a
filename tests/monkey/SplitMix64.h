#pragma once

#include <cstdint>

// The monkey's generator: splitmix64, small and the same in every language
// the monkeys are written in, so that a seed names one run in all of them.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A draw from 0 to n - 1.
  int Below(int n) { return int(Next() % std::uint64_t(n)); }
  // A draw from low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }

 private:
  std::uint64_t state_;
};
