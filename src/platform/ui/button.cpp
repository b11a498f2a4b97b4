/*
 * Turns pointer events into input focus, clicks and a face that swells or shrinks. The handlers
 * only set flags; OnAnimate eases the face towards them, and AcceptClick checks them when the
 * click arrives.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/host/application.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

constexpr float kHoveredScale = 1.05f;
constexpr float kPressedScale = 0.94f;
constexpr float kSwellPerSecond = 1.2f;

Ref<Control> selected;

}  // namespace

bool Control::CanUse() const { return IsLive() && Interactable && GroupsAllowInput(Owner()); }

void Control::Select() { selected = this; }

Control* Control::Selected() { return selected; }

void Control::OnPointerDown(PointerEvent& event) {
  // Kept apart from `pressed_`, which OnPointerUp clears before the click is sent.
  pressTaken_ = event.Button == MouseButton::Left && CanUse();
  if (!pressTaken_) return;
  pressed_ = true;
  Select();
}

void Control::OnDisable() {
  hovered_ = pressed_ = pressTaken_ = false;
  swell_ = 1;
  if (Face) Face->SetScale(1);
}

void Control::OnAnimate() {
  if (!Face) return;
  if (greyed_ == Interactable) {
    greyed_ = !Interactable;
    for (Image* image : Face->GetAllInChildren<Image>()) image->Grey = greyed_;
  }
  const float wanted = !Interactable ? 1 : pressed_ ? kPressedScale : hovered_ ? kHoveredScale : 1;
  if (swell_ == wanted) return;
  const float step = kSwellPerSecond * RealDeltaTime();
  // Moves by at most one step without passing the goal: from 1 to 0.94 takes 0.05 seconds.
  swell_ = glm::clamp(wanted, swell_ - step, swell_ + step);
  Face->SetScale(swell_);
}

bool Control::AcceptClick(const PointerEvent& event) {
  // The exchange uses the press up, so it yields one click at most.
  if (event.Button != MouseButton::Left || !std::exchange(pressTaken_, false) || !CanUse()) return false;
  if (!ClickSound.empty()) PlaySound(ClickSound);
  return true;
}

void Button::OnPointerClick(PointerEvent& event) {
  if (AcceptClick(event)) OnClick();
}

}  // namespace platform
