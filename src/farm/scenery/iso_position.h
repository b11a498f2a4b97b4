#pragma once

#include "core/prelude.h"
#include "farm/farm_item.h"
#include "farm/farm_space.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace game {

// Draws a farm item's pictures over everything else while the item is lifted or bouncing. It shares an object below the
// item with their sorting group, which otherwise keeps its own order less the object's height. A field that lies on the
// ground rises with the rest. The item tells it when that changes, which saves hundreds of calls in every frame of a
// large farm.
class IsoPosition : public Component {
 public:
  void OnCreate() override {
    group_ = Owner()->Get<SortingGroup>();
    item_ = Owner()->GetInParents<FarmItem>();
    restingOrder_ = group_->SortingOrder - RoundToInt(Owner()->LocalPosition().y);
    fieldOnGround_ = item_->Field && item_->Field->OnGround;
    item_->ShowLiftedBy(this);
  }
  void Show(bool lifted) {
    if (!group_ || !item_) return;
    group_->SortingOrder = lifted ? farm_order::kLifted : restingOrder_;
    if (fieldOnGround_ && item_->Field) item_->Field->OnGround = !lifted;
  }

 private:
  Ref<SortingGroup> group_;
  Ref<FarmItem> item_;
  int restingOrder_ = 0;
  bool fieldOnGround_ = false;
};

}  // namespace game
