#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// The colour written as 0xRRGGBB.
constexpr Color Rgb(unsigned rgb, float alpha = 1) {
  return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
          static_cast<float>(rgb & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// The nearest whole number, halves going to the even one. Values too large for an int stop at a billion.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(glm::clamp(value, -1e9f, 1e9f))); }

// The point `step` nearer to `to`, without overshooting.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step ? to : from + (to - from) * (step / distance);
}

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction{0, 0, 1};
};

}  // namespace platform
