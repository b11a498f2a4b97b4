#pragma once

#include "core/prelude.h"
#include "platform/ui/pointer.h"

namespace game {

class FarmLevelUp;
class StoreItem;

// A tile of the level-up dialog, which shows a store entry that the new level unlocks.
class NewItemUnlocked : public Component, public HoverHandler {
 public:
  Ref<game::FarmLevelUp> FarmLevelUp;
  // The patch of field under a plant.
  Ref<Image> Base;
  Ref<Image> Item;
  const game::StoreItem* StoreItem = nullptr;

  void SetStoreItem(const game::StoreItem* storeItem);

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
};

}  // namespace game
