#pragma once

#include <optional>

#include "platform/input/input_event.h"
#include "platform/scene/object.h"

namespace platform {

class Camera;

struct PointerEvent {
  // In pixels from the screen's bottom left.
  Vec2 Position{0};
  Vec2 Delta{0};
  Vec2 PressPosition{0};
  MouseButton Button = MouseButton::Left;
  float Wheel = 0;
  // The camera that shows what was hit.
  Ref<platform::Camera> Camera;
  // A handler sets this to end the drag: no more drag events come for this press, not even its end.
  bool CancelDrag = false;
};

// A component hears of the pointer by also deriving from these. An event goes to the front graphic under the pointer
// that blocks it, or else to its nearest parent with a live handler of that kind; all such handlers there get it.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(PointerEvent&) {}
  // Goes to whoever got the press, wherever the pointer is now.
  virtual void OnPointerUp(PointerEvent&) {}
  // Released over the object that was pressed, and not dragged by another object's handler meanwhile.
  virtual void OnPointerClick(PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
};

class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(PointerEvent&) = 0;
};

// The object of the front graphic that blocks the pointer at a screen point, or null.
Object* InterfaceAt(Vec2 screenPoint);
// There is such a graphic under the mouse or the first finger in this frame.
bool PointerOverInterface();
// Where the object's rectangle lies on the screen, as the camera that draws its canvas, or else its layer, shows it;
// none when no camera does.
std::optional<Box> ScreenBoxOf(const Object* object);
// Where a screen point, seen through the camera, meets the object's x-y plane, in the object's own space.
std::optional<Vec2> ScreenToLocal(const Object* object, Vec2 screenPoint, const Camera* camera);
// How many pixels a press may wander and still be a tap.
float DragThreshold();
// No canvas group on or above the object has switched its controls off.
bool GroupsAllowInput(const Object* object);

namespace detail {
void StepPointer();
}

}  // namespace platform
