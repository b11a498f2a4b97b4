/*
 * Turns each frame's touches and wheel into gesture events. StepGestures reads the input state, so
 * it must run after StepInput, and the tracker keeps what has to outlast a frame, such as where
 * the touch began and whether a pinch is under way. One touch goes to FollowOne, two or more to
 * FollowTwo, which looks at the first two only.
 */
#include "platform/input/gestures.h"

#include "platform/base/per_run.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace platform {
namespace {

constexpr float kPinchPerNotch = 60;

struct Tracker {
  bool OverInterface = false;
  Vec2 Start{0};
  bool Swiping = false;
  bool Pinching = false;
};

Tracker& tracker = PerRun<Tracker>();

void Pinch(Gesture gesture, float spread) {
  gesture.Pinch = std::abs(spread);
  tracker.Pinching = true;
  (spread > 0 ? Gestures().PinchOut : Gestures().PinchIn)(gesture);
}

void FollowOne(const Touch& touch) {
  if (touch.Phase != TouchPhase::Moved) return;
  const bool began = !tracker.Swiping && glm::distance(touch.Position, tracker.Start) > DragThreshold();
  tracker.Swiping |= began;
  // The first step makes up for the pixels in which it might still have been a tap.
  if (tracker.Swiping) Gestures().Swipe({touch.Position, began ? touch.Position - tracker.Start : touch.Delta});
}

// A frame is a pinch or a swipe, whichever moved further. Fingers that each go 10 pixels apart
// have a spread of 20 and a mean movement of 0, so they pinch; both going 10 to the right swipe.
void FollowTwo(const Touch& first, const Touch& second) {
  const Gesture gesture{(first.Position + second.Position) / 2.0f, (first.Delta + second.Delta) / 2.0f};
  const float spread = glm::distance(first.Position, second.Position) -
                       glm::distance(first.Position - first.Delta, second.Position - second.Delta);
  if (std::abs(spread) > glm::length(gesture.Delta)) {
    Pinch(gesture, spread);
  } else if (gesture.Delta != Vec2(0)) {
    Gestures().TwoFingerSwipe(gesture);
  }
  // Whichever finger stays goes on from where it is.
  tracker.Swiping = true;
}

}  // namespace

GestureEvents& Gestures() {
  static GestureEvents& events = PerRun<GestureEvents>();
  return events;
}

void detail::StepGestures() {
  const auto touches = input::Touches();
  const bool wheel = input::Wheel() != 0 && !PointerOverInterface();
  if (wheel) Pinch({.Position = input::MousePosition(), .FromWheel = true}, input::Wheel() * kPinchPerNotch);
  // The flag is cleared only once the wheel rests and fewer than two fingers are left, so a pinch
  // ends once.
  if (!wheel && touches.size() < 2 && std::exchange(tracker.Pinching, false))
    Gestures().PinchEnd({input::MousePosition()});
  if (touches.empty()) return;

  if (touches[0].Phase == TouchPhase::Began) {
    tracker.OverInterface = PointerOverInterface();
    tracker.Start = touches[0].Position;
    tracker.Swiping = false;
    if (!tracker.OverInterface) Gestures().TouchStart({touches[0].Position});
  }
  if (tracker.OverInterface) return;
  if (touches.size() == 1) {
    FollowOne(touches[0]);
  } else {
    FollowTwo(touches[0], touches[1]);
  }
}

}  // namespace platform
