#pragma once

#include "platform/ui/button.h"

namespace platform {

// A control whose handle is dragged along its rectangle. It also serves as a scroll view's bar.
class Slider : public Control, public DragHandler {
 public:
  // A child, which the slider places.
  Ref<Object> Handle;
  // The value runs from left to right, or else from top to bottom.
  bool Vertical = false;
  // The handle's length as a share of the slider's; it is never shorter than MinHandleLength.
  float HandleSize = 0;
  float MinHandleLength = 48;
  Event<float> OnChanged;

  // From 0 to 1.
  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);

  void OnLateUpdate() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 private:
  float Length() const;
  float HandleLength() const;

  float value_ = 0;
};

}  // namespace platform
