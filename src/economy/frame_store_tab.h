#pragma once

#include "core/prelude.h"
#include "farm/store_item.h"

namespace game {

class frameStore;
class StoreTabContent;

// A tab of the store, on a toggle. Its badge counts the unlocked entries that the player has not yet looked at.
class frameStoreTab : public Component {
 public:
  Ref<game::frameStore> frameStore;
  Ref<Object> Sphere;
  Ref<Text> SphereNumber;
  ItemCategory StoreTabCategory = ItemCategory::Crop;
  Ref<StoreTabContent> Content;

  Toggle* TabToggle() const;
  // Turns the tab on, and holds it on for a moment.
  void Select();
  void onValueChanged(bool value);
  // Refreshes the badge. That of the tab in view soon shrinks away.
  void UpdateNewItems();

  void OnEnable() override;

 private:
  Routine HoldOn();
  bool IsOfCategory(const std::string& itemName) const;
  void MarkSeen();
};

}  // namespace game
