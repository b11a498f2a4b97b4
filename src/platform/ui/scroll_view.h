#pragma once

#include "platform/ui/slider.h"

namespace platform {

// Moves a content that is longer than its object's rectangle by drag, wheel and bar. The object needs a RectMask and a
// graphic that takes the pointer. The content is a child whose anchor and pivot lie on the top edge, or on the left
// edge when the view is horizontal; kit::ScrollList makes all of this.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Object> Content;
  bool Vertical = true;
  // Optional; hidden while everything fits.
  Ref<Slider> Bar;
  // The width that a vertical content leaves free for the bar beside it, and takes back while the bar is hidden.
  float BarRoom = 0;

  // How far the content has moved from its start, and how far it can.
  float Offset() const;
  float Range() const;
  void ScrollTo(float offset);
  // Moves as little as it takes to show an object of the content.
  void Reveal(const Object* item);

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

 private:
  float Along(Vec2 vector) const { return Vertical ? vector.y : -vector.x; }

  bool dragging_ = false;
  float velocity_ = 0;
  float lastOffset_ = 0;
};

}  // namespace platform
