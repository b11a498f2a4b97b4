#pragma once

#include "core/prelude.h"
#include "platform/ui/scroll_view.h"

namespace game {

// A scroll view whose handle keeps its smallest size instead of showing the visible share of the content.
class ScrollRect_FixHandle : public ScrollView {
 public:
  void OnLateUpdate() override {
    ScrollView::OnLateUpdate();
    if (Bar) Bar->HandleSize = 0;
  }
};

}  // namespace game
