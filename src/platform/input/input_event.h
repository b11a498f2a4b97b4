#pragma once

#include <string>

#include "platform/base/math.h"

namespace platform {

enum class MouseButton { Left, Right, Middle };

// One thing that the player did, as the host reports it.
struct InputEvent {
  enum class Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseLeave,
    Wheel,
    FingerDown,
    FingerMove,
    FingerUp,
    KeyDown,
    KeyUp,
    Text
  };

  Kind What = Kind::MouseMove;
  // In pixels from the screen's bottom left.
  Vec2 Position{0};
  MouseButton Button = MouseButton::Left;
  int Finger = 0;
  // Notches, positive away from the player.
  float Wheel = 0;
  // A key's name, such as "Escape", "Return", "Left Ctrl", "F5" or "G"; or the typed characters.
  std::string Text = {};
};

}  // namespace platform
