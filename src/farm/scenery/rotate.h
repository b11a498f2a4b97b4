#pragma once

#include "core/prelude.h"

namespace game {

// Spins its object.
class Rotate : public Component {
 public:
  // Degrees a second about each axis.
  Vec3 RotateDir{0};

  void OnUpdate() override { Owner()->SetRotation(glm::mod(Owner()->Rotation() + RotateDir * DeltaTime(), 360.0f)); }
};

}  // namespace game
