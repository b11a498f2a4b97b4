#pragma once

#include "core/prelude.h"
#include "platform/ui/scroll_view.h"

namespace game {

// Passes drags and the wheel on to a scroll view, so that a control which catches them still lets its list scroll.
class ScrollRectNoDrag : public Component, public DragHandler, public WheelHandler {
 public:
  // The nearest one above, unless it is set.
  Ref<ScrollView> MainScroll;

  void OnStart() override {
    if (!MainScroll) MainScroll = Owner()->GetInParents<ScrollView>();
  }
  void OnBeginDrag(PointerEvent& event) override { MainScroll->OnBeginDrag(event); }
  void OnDrag(PointerEvent& event) override { MainScroll->OnDrag(event); }
  void OnEndDrag(PointerEvent& event) override { MainScroll->OnEndDrag(event); }
  void OnWheel(PointerEvent& event) override { MainScroll->OnWheel(event); }
};

}  // namespace game
