#pragma once

#include <cstdint>
#include <random>

namespace kinemol {

// The program's single source of uniform random numbers in [0, 1). It is never reseeded, so
// every run of the program draws the same sequence.
class ZrodloLosowe {
 public:
  // The top 24 bits of a 32-bit draw scaled by 2^-24: exactly representable as a float, uniform,
  // and never 1 (the standard float distributions can round up to 1.0).
  float Losuj() { return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::mt19937 generator_;  // default seed
};

}  // namespace kinemol
