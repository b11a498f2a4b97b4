#pragma once

#include <optional>

#include "core/prelude.h"
#include "platform/render/box.h"

namespace game {

class FarmItem;

// Keeps what floats over a farm item, such as its menu or its name, whole on the screen and clear of the heads-up
// display, moving it no more than it takes, as the screen is once the camera's move has ended: so while the camera
// brings the item in, it moves along with the item. While the item's middle is out of view, it stays with the item. A
// name also makes way for the farm tools beside the item, which in turn keep off the menu.
class InFreeArea : public Component {
 public:
  Ref<FarmItem> Item;
  // What is measured: its active children, each at the size that it settles to.
  Ref<Object> Content;
  bool MakesWayForTools = false;

  // Where the item's menu is seen, kept in the free area, on the screen as it is once the camera's move has ended. None
  // while it is hidden.
  static std::optional<Box> MenuBox(FarmItem& item);
  // All that floats over the item is whole where it is put, on the screen as it is now.
  static bool AllFit(FarmItem& item);

  void OnEnable() override { firstLook_ = true; }
  void OnLateUpdate() override;

 private:
  struct Layout {
    // Where whoever placed it has put it, and how far it is moved from there in the world.
    Vec3 Put{0};
    Vec3 Shift{0};
    // Where it is seen then, and whether it is whole on the screen of now without the move.
    Box Seen;
    bool Fits = true;
  };
  std::optional<Layout> Settle() const;
  std::optional<Box> ContentBox(const Camera& camera) const;

  bool firstLook_ = false;
  // Where it was left last time, and how far that was from where it was put.
  Vec3 placed_{0};
  Vec3 shift_{0};
};

}  // namespace game
