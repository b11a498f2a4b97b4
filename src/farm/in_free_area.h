#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "platform/render/box.h"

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

  // Where what floats over the item is shown on the screen, each as it was last left.
  static std::vector<Box> BoxesOver(FarmItem& item);

  void OnEnable() override {
    firstLook_ = true;
    seen_.reset();
  }
  void OnLateUpdate() override;

 private:
  std::optional<Box> ContentBox(const Camera& camera) const;

  bool firstLook_ = false;
  // Where it was left last time, and how far that was from where it was put.
  Vec3 placed_{0};
  Vec3 shift_{0};
  std::optional<Box> seen_;
};

}  // namespace game
