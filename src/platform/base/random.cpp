/*
 * Derives whole numbers and floats from one 64-bit state that Bits() advances, so adding or
 * dropping a draw changes all later ones.
 */
#include "platform/base/random.h"

#include "platform/base/per_run.h"

namespace platform {

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  // Subtracts in 64 bits, since from -2000000000 to 2000000000 the difference overflows an int.
  const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % range));
}

float Random::Float(float min, float max) {
  // The top 24 bits fit a float exactly, and dividing by their largest value lets the result reach
  // `max`.
  constexpr float kLargest = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Bits() >> 40) / kLargest);
}

Random& GameRandom() {
  static Random& random = PerRun<Random>();
  return random;
}

}  // namespace platform
