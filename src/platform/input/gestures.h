#pragma once

#include "platform/base/math.h"
#include "platform/scene/action.h"

namespace platform {

struct Gesture {
  // In pixels: where the finger is, or the middle of two, and how far that has moved in this frame.
  Vec2 Position{0};
  Vec2 Delta{0};
  // How many pixels two fingers have closed or spread in this frame; never negative.
  float Pinch = 0;
  // The pinch comes from the mouse wheel, which arrives in single notches and not in every frame.
  bool FromWheel = false;
};

// What fingers do on the scene, raised right after the interface's pointer events. A touch that began over the
// interface, or the wheel turned over it, makes no gesture.
struct GestureEvents {
  Event<const Gesture&> TouchStart;
  // One finger moves, in every frame once it has left the few pixels in which it would still be a tap.
  Event<const Gesture&> Swipe;
  Event<const Gesture&> TwoFingerSwipe;
  // The fingers close, or the wheel turns towards the player.
  Event<const Gesture&> PinchIn;
  Event<const Gesture&> PinchOut;
  Event<const Gesture&> PinchEnd;
};

GestureEvents& Gestures();

namespace detail {
void StepGestures();
}

}  // namespace platform
