#pragma once

#include "core/prelude.h"
#include "platform/render/sprite_renderer.h"

namespace game {

// Draws the sprite on its object in front of those that are higher up.
class YToSortingOrder : public Component {
 public:
  void OnCreate() override { renderer_ = Owner()->Get<SpriteRenderer>(); }
  void OnUpdate() override { renderer_->SortingOrder = -RoundToInt(Owner()->Position().y); }

 private:
  Ref<SpriteRenderer> renderer_;
};

}  // namespace game
