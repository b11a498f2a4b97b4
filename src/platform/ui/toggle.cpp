/*
 * Switches a toggle, its mark and, when it goes on, the rest of its group.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (Mark) Mark->SetActive(on);
  if (on && group_) {
    // Loops over a copy, since OnChanged handlers run inside and may let another toggle join.
    for (Toggle* other : std::vector(group_->toggles_)) {
      if (other && other != this) other->SetOn(false, notify);
    }
  }
  if (notify) OnChanged(on);
}

void Toggle::Join(ToggleGroup* group) {
  group_ = group;
  group->toggles_.emplace_back(this);
}

void Toggle::OnEnable() {
  if (Mark) Mark->SetActive(on_);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  // In such a group the lit toggle goes off only when another goes on.
  const bool mustStayOn = on_ && group_ && !group_->AllowSwitchOff;
  if (AcceptClick(event) && !mustStayOn) SetOn(!on_);
}

}  // namespace platform
