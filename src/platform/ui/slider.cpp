/*
 * Holds a value from 0 to 1 and converts between it and the handle's place. Both directions use
 * the same travel, the slider's length less the handle's. Input changes the value alone;
 * OnLateUpdate then moves the handle.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace platform {

void Slider::SetValue(float value, bool notify) {
  value = Clamp01(value);
  if (value == value_) return;
  value_ = value;
  if (notify) OnChanged(value);
}

float Slider::Length() const { return Vertical ? Owner()->Size().y : Owner()->Size().x; }

float Slider::HandleLength() const { return std::min(Length(), std::max(MinHandleLength, HandleSize * Length())); }

void Slider::OnLateUpdate() {
  if (!Handle) return;
  // With a length of 300, a handle of 100 and a value of 0.75, the handle's centre lies 50 past
  // the middle.
  const float place = (value_ - 0.5f) * (Length() - HandleLength());
  Handle->SetAnchoredPosition(Vertical ? Vec2(0, -place) : Vec2(place, 0));
  Handle->SetSize(Vertical ? Vec2(Handle->Size().x, HandleLength()) : Vec2(HandleLength(), Handle->Size().y));
}

void Slider::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press counts as a drag to that point, so the handle jumps there at once.
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(Owner(), event.Position, event.Camera);
  const float travel = Length() - HandleLength();
  // A handle as long as the slider leaves no travel to divide by.
  if (!point || travel <= 0 || event.Button != MouseButton::Left || !CanUse()) return;
  const Vec2 fromCentre = *point - Owner()->Rect().At(anchor::kCenter);
  SetValue(0.5f + (Vertical ? -fromCentre.y : fromCentre.x) / travel);
}

}  // namespace platform
