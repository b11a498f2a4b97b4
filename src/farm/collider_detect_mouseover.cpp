/*
 * Takes the pointer into the object's own space through the interface camera and tests it against
 * the collider's box, edges included; without a collider or a point the answer is false.
 */
#include "farm/collider_detect_mouseover.h"

#include "core/main.h"
#include "platform/input/input.h"
#include "platform/picking/collider.h"
#include "platform/ui/pointer.h"

namespace game {

bool ColliderDetectMouseover::isMouseOver() const {
  const auto* collider = Owner()->Get<Collider>();
  const auto point = ScreenToLocal(Owner(), input::MousePosition(), Main::main->InterfaceCamera);
  if (!collider || !point) return false;
  return glm::all(glm::lessThanEqual(glm::abs(*point - Vec2(collider->Center)), Vec2(collider->Size) / 2.0f));
}

}  // namespace game
