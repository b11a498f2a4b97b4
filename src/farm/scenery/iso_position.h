#pragma once

#include "core/prelude.h"
#include "farm/farm_item.h"
#include "farm/farm_space.h"
#include "platform/render/sorting_group.h"

namespace game {

// Draws a farm item's pictures over everything else while the item is lifted or bouncing. It shares an object below the
// item with their sorting group, which otherwise keeps its own order less the object's height.
class IsoPosition : public Component {
 public:
  void OnCreate() override {
    group_ = Owner()->Get<SortingGroup>();
    item_ = Owner()->GetInParents<FarmItem>();
    restingOrder_ = group_->SortingOrder - RoundToInt(Owner()->LocalPosition().y);
  }
  void OnUpdate() override {
    group_->SortingOrder = item_->IsDragging() || item_->QuicandoTickCount > 0 ? farm_order::kLifted : restingOrder_;
  }

 private:
  Ref<SortingGroup> group_;
  Ref<FarmItem> item_;
  int restingOrder_ = 0;
};

}  // namespace game
