#pragma once

#include <span>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace platform {

// A box in its object's own space that rays can hit while it is live. A flat thing has no depth on one axis.
class Collider : public Component {
 public:
  explicit Collider(Vec3 size, Vec3 center = Vec3(0)) : Size(size), Center(center) {}
  Vec3 Size;
  Vec3 Center;

  // Whether the world-aligned bounds of the two touch.
  bool Overlaps(const Collider& other) const;

  void OnEnable() override;
  void OnDisable() override;
};

struct RayHit {
  Ref<platform::Object> Object;
  Vec3 Point{0};
  // Along the ray; negative behind its origin.
  float Distance = 0;
};

// Fills `hits` with the nearest colliders on the mask's layers, nearest first, and returns how many. The ray has no
// ends, since an orthographic camera also sees what lies behind it.
int Raycast(const Ray& ray, LayerMask mask, std::span<RayHit> hits);
// The nearest one; its object is null when nothing is hit.
RayHit Raycast(const Ray& ray, LayerMask mask);

}  // namespace platform
