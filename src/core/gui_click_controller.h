#pragma once

#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace game {

// Tells the clicks on its object apart by mouse button.
class GUIClickController : public Component, public PressHandler {
 public:
  Event<> onLeft, onRight, onMiddle;

  void OnPointerClick(PointerEvent& event) override {
    switch (event.Button) {
      case MouseButton::Left: return onLeft();
      case MouseButton::Right: return onRight();
      case MouseButton::Middle: return onMiddle();
    }
  }
};

}  // namespace game
