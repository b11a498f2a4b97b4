/*
 * Keeps the scroll offset in the content's anchored position; drag, wheel, bar and glide all
 * change it through ScrollTo, which clamps it. While a drag lasts, OnLateUpdate measures the
 * speed, and afterwards it spends that speed as a decaying glide. It then copies the offset to the
 * bar without notifying, so that bar and content do not drive each other in a circle.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kUnitsPerNotch = 90;
// The share of its speed that a thrown list still has after a second.
constexpr float kSpeedKept = 0.02f;

}  // namespace

float ScrollView::Offset() const { return Along(Content->AnchoredPosition()); }

float ScrollView::Range() const {
  // Content 1000 long in a view of 600 can move 400; shorter content gives 0, which pins it to the
  // start.
  const Vec2 excess = Content->Size() - Owner()->Size();
  return std::max(0.0f, Vertical ? excess.y : excess.x);
}

void ScrollView::ScrollTo(float offset) {
  offset = std::clamp(offset, 0.0f, Range());
  if (offset == Offset()) return;
  const Vec2 place = Content->AnchoredPosition();
  Content->SetAnchoredPosition(Vertical ? Vec2(place.x, offset) : Vec2(-offset, place.y));
}

void ScrollView::Reveal(const Object* item) {
  const auto inView = [&](Vec2 corner) { return Vec2(Owner()->ToLocal(item->ToWorld({corner, 0}))); };
  const Box view = Owner()->Rect();
  // An item that ends 30 below the view gives a y shift of +30, and so 30 more offset. An item in
  // full view gives zero.
  const Vec2 shift =
      glm::max(view.Min - inView(item->Rect().Min), 0.0f) + glm::min(view.Max - inView(item->Rect().Max), 0.0f);
  velocity_ = 0;
  ScrollTo(Offset() + Along(shift));
}

void ScrollView::OnCreate() {
  if (!Bar) return;
  // Taking the bar ends a glide, which would otherwise pull the content on from the chosen place.
  Bar->OnChanged.Add(this, [this](float value) {
    velocity_ = 0;
    ScrollTo(value * Range());
  });
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
  const float seconds = RealDeltaTime();
  if (!dragging_) {
    // Raising to the power of the frame's seconds makes the glide independent of the frame rate: a
    // speed of 1000 is 20 after one second. Below 5 it stops outright.
    velocity_ = std::abs(velocity_) < 5 ? 0 : velocity_ * std::pow(kSpeedKept, seconds);
    ScrollTo(Offset() + velocity_ * seconds);
  } else if (seconds > 0) {
    // Blends in 40% of the newest speed, so one uneven frame does not decide the throw, and a
    // pointer held still lets it die down.
    velocity_ = glm::mix(velocity_, (Offset() - lastOffset_) / seconds, 0.4f);
  }
  lastOffset_ = Offset();

  if (!Bar) return;
  Bar->Owner()->SetActive(Range() > 0);
  if (Vertical) {
    const Vec2 place = Content->AnchoredPosition();
    const float middle = Range() > 0 ? -BarRoom / 2 : 0;
    if (place.x != middle) Content->SetAnchoredPosition({middle, place.y});
  }
  // The divisions below need a range above zero.
  if (Range() == 0) return;
  // The visible share: a range of 400 in a content of 1000 gives a handle of 0.6.
  Bar->HandleSize = 1 - Range() / (Vertical ? Content->Size().y : Content->Size().x);
  Bar->SetValue(Offset() / Range(), false);
}

void ScrollView::OnBeginDrag(PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(PointerEvent& event) {
  const auto now = ScreenToLocal(Owner(), event.Position, event.Camera);
  // Both points are in the view's own space, which stays put while the content scrolls.
  const auto before = ScreenToLocal(Owner(), event.Position - event.Delta, event.Camera);
  if (now && before) ScrollTo(Offset() + Along(*now - *before));
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(PointerEvent& event) {
  velocity_ = 0;
  ScrollTo(Offset() - event.Wheel * kUnitsPerNotch);
}

}  // namespace platform
