/*
 * Moves its owner along a straight path and lays a swing over it that depends only on age_.
 */
#include "scenes/core/drift.h"

#include <numbers>

namespace game::scenes {

Vec2 Drift::Swing() const {
  const double turns = 2 * std::numbers::pi * age_;
  return Wander * Vec2(std::sin(turns / WanderSeconds.x), std::sin(turns / WanderSeconds.y));
}

void Drift::OnUpdate() {
  constexpr float kRoundTrip = 2140;
  // Last frame's swing comes off first; otherwise it would pile up in the position and distort the
  // wrap, which takes 1071 to -1069.
  Vec2 at = Owner()->AnchoredPosition() - Swing();
  age_ += DeltaTime();
  at.x = std::remainder(at.x + Speed * DeltaTime(), kRoundTrip);
  Owner()->SetAnchoredPosition(at + Swing());
  if (Turn != 0) Owner()->SetAngle(std::remainder(Owner()->Rotation().z + Turn * DeltaTime(), 360.0f));
}

}  // namespace game::scenes
