#pragma once

#include "core/prelude.h"

namespace game {

// Tells whether the pointer is over the collider of an interface object.
class ColliderDetectMouseover : public Component {
 public:
  // As of the last fixed step.
  bool MouseOver = false;

  bool isMouseOver() const;
  void OnFixedUpdate() override { MouseOver = isMouseOver(); }
};

}  // namespace game
