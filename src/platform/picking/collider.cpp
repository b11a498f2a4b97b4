/*
 * Keeps a list of the enabled colliders and tests rays against it. Each ray is carried into the
 * space of a box and clipped there between pairs of faces, while overlaps compare only
 * world-aligned bounds.
 */
#include "platform/picking/collider.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/per_run.h"

namespace platform {
namespace {

// The pointers own nothing; OnDisable must take out what OnEnable put in.
auto& live = PerRun<std::vector<Collider*>>();

// Adds up how far each turned and scaled axis reaches. A box of 2 by 4 turned by 90 degrees about
// z gets half sizes of 2 and 1.
Vec3 WorldHalfSize(const Collider& collider) {
  const glm::mat4& place = collider.Owner()->WorldMatrix();
  Vec3 half{0};
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(place[axis])) * collider.Size[axis] / 2.0f;
  return half;
}

// How far along the ray it enters the box.
std::optional<float> Enter(const Collider& collider, const Ray& ray) {
  const Vec3 fromCentre = ray.Origin - collider.Owner()->ToWorld(collider.Center);
  // For a direction of length 1, the cross product's length is the distance from the centre to the
  // ray's line. This spares far boxes the matrix inverse.
  if (glm::length(glm::cross(fromCentre, ray.Direction)) > glm::length(WorldHalfSize(collider))) return std::nullopt;
  const glm::mat3 axes(collider.Owner()->WorldMatrix());
  // An object scaled to nothing on an axis has no inverse, and counts as missed.
  if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;

  const glm::mat3 toLocal = glm::inverse(axes);
  // The direction is not normalized again, so distances stay those along the world ray, whatever
  // the object's scale.
  const Vec3 origin = toLocal * fromCentre, direction = toLocal * ray.Direction;
  float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = collider.Size[axis] / 2;
    // A ray parallel to two faces would divide by almost zero; it can hit only if it runs between
    // them.
    if (std::abs(direction[axis]) < 1e-6f) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    const float first = (-half - origin[axis]) / direction[axis], second = (half - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  // The last entry must not come after the first exit: 3 and 5 hit at 3, 6 and 5 miss. A flat box
  // has both equal.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

bool Collider::Overlaps(const Collider& other) const {
  const Vec3 gap = glm::abs(Owner()->ToWorld(Center) - other.Owner()->ToWorld(other.Center));
  return glm::all(glm::lessThanEqual(gap, WorldHalfSize(*this) + WorldHalfSize(other)));
}

void Collider::OnEnable() { live.push_back(this); }

void Collider::OnDisable() { std::erase(live, this); }

int Raycast(const Ray& ray, LayerMask mask, std::span<RayHit> hits) {
  std::size_t count = 0;
  for (const Collider* collider : live) {
    if (!InMask(mask, collider->Owner()->Layer())) continue;
    const std::optional<float> distance = Enter(*collider, ray);
    if (!distance) continue;
    // Equally near ones keep the order in which their objects were made, whatever order they came to life in.
    const auto found = hits.first(count);
    const auto key = [](const RayHit& hit) { return std::pair(hit.Distance, hit.Object->Id()); };
    const auto place = static_cast<std::size_t>(
        std::ranges::upper_bound(found, std::pair(*distance, collider->Owner()->Id()), {}, key) - found.begin());
    // The hits are full and all at least as near.
    if (place == hits.size()) continue;
    count = std::min(count + 1, hits.size());
    // Shifts the farther hits back, dropping the last when full: with room for two, 1 and 4 become
    // 1 and 3 when 3 arrives.
    for (std::size_t index = count - 1; index > place; --index) hits[index] = hits[index - 1];
    hits[place] = {collider->Owner(), ray.Origin + ray.Direction * *distance, *distance};
  }
  return static_cast<int>(count);
}

RayHit Raycast(const Ray& ray, LayerMask mask) {
  RayHit nearest;
  Raycast(ray, mask, {&nearest, 1});
  return nearest;
}

}  // namespace platform
