#pragma once

#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace game {

struct ItemCollected;
class StoreItem;

// The tile of one good in the storage dialog, below which it hangs.
class FarmProduct : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<Image> ImageProduct;
  Ref<Text> LabelProduct;
  const game::StoreItem* StoreItem = nullptr;

  game::ItemCollected& ItemCollected() const;
  // Shows the quantity, and hides the tile when there is none.
  void UpdateLabel();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
};

}  // namespace game
