#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace platform {

// An axis-aligned area given by two corners, which is the handy form for clipping.
struct Box {
  glm::vec2 Min{0};
  glm::vec2 Max{0};

  glm::vec2 Size() const { return Max - Min; }
  bool Empty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  // The point at the given fractions of the way from Min to Max.
  glm::vec2 At(glm::vec2 fraction) const { return Min + Size() * fraction; }
  Box Part(const Box& fractions) const { return {At(fractions.Min), At(fractions.Max)}; }
  Box Intersection(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  bool operator==(const Box&) const = default;
};

inline constexpr Box kUnitBox{{0, 0}, {1, 1}};

}  // namespace platform
