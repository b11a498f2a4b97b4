/*
 * Moves the selected object along with the pointer.
 */
#include "platform/ui/touch_drag.h"

#include "platform/render/camera.h"

namespace platform {

void TouchDrag::Deselect() {
  // Clears the flag before raising the event, so a handler that deselects again does not raise it
  // twice.
  if (std::exchange(selected_, false)) OnDeselect();
}

void TouchDrag::OnPointerDown(PointerEvent& event) {
  if (event.Button != MouseButton::Left || !event.Camera || !GroupsAllowInput(Owner())) return;
  selected_ = true;
  // Keeps the gap to the pointer, so the object does not jump to it.
  grip_ = Owner()->Position() - event.Camera->ScreenToWorld(event.Position);
  OnSelect();
}

void TouchDrag::OnDrag(PointerEvent& event) {
  if (selected_ && event.Camera) Owner()->SetPosition(event.Camera->ScreenToWorld(event.Position) + grip_);
}

}  // namespace platform
