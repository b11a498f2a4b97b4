#pragma once

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace platform {

// A grid of equal cells along the world's axes, with its origin at its object.
class RectGrid : public Component {
 public:
  explicit RectGrid(float spacing) : Spacing(spacing) {}
  float Spacing;

  Vec3 WorldToGrid(Vec3 world) const { return (world - Owner()->Position()) / Spacing; }
  Vec3 GridToWorld(Vec3 grid) const { return Owner()->Position() + grid * Spacing; }
  // Moves the object to the nearest grid point.
  void Align(Object* object) const { object->SetPosition(GridToWorld(glm::round(WorldToGrid(object->Position())))); }
};

}  // namespace platform
