#pragma once

#include <cstdint>

namespace platform {

// A seeded source of random numbers that gives the same sequence on every system.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  // From `min` up to, but not including, `max`; `min` when the range is empty.
  int Int(int min, int max);
  // Between the two bounds, both included.
  float Float(float min, float max);

 private:
  std::uint64_t state_;
};

// The run's own source, seeded by the host.
Random& GameRandom();
inline int RandomInt(int min, int max) { return GameRandom().Int(min, max); }
inline float RandomFloat(float min, float max) { return GameRandom().Float(min, max); }

}  // namespace platform
