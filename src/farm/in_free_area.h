#pragma once

#include "core/prelude.h"

namespace game {

class FarmItem;

// Keeps what floats over a farm item, such as its menu or its name, whole on the screen and clear of the heads-up
// display, moving it no more than it takes. While the item's middle is out of view, it stays with the item. A selected
// item whose menu or name is not whole where it was put is brought into view.
class InFreeArea : public Component {
 public:
  Ref<FarmItem> Item;
  // What is measured: its active children, each at the size that it settles to.
  Ref<Object> Content;

  void OnEnable() override { firstLook_ = true; }
  void OnLateUpdate() override;

 private:
  std::optional<Box> ContentBox(const Camera& camera) const;

  bool firstLook_ = false;
  // Where it was left last time, and how far that was from where it was put.
  Vec3 placed_{0};
  Vec3 shift_{0};
};

}  // namespace game
