#pragma once

#include "platform/scene/action.h"
#include "platform/ui/pointer.h"

namespace platform {

// Lets a press select an interface object, which then follows the pointer until it is released or deselected. It may
// be given another parent meanwhile. Presses and drags on it do not reach a scroll view around it, unless it is off.
class TouchDrag : public Component, public PressHandler, public DragHandler {
 public:
  Event<> OnSelect;
  // Raised once for each selection, however that ends.
  Event<> OnDeselect;

  bool IsSelected() const { return selected_; }
  void Deselect();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent&) override { Deselect(); }
  void OnDrag(PointerEvent& event) override;
  void OnDisable() override { Deselect(); }

 private:
  bool selected_ = false;
  Vec3 grip_{0};
};

}  // namespace platform
