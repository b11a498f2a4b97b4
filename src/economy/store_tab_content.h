#pragma once

#include <vector>

#include "core/prelude.h"
#include "farm/store_item.h"

namespace game {

class frameStoreTab;
class StoreButton;

// A page of the store, which lists its entries by unlock level.
class StoreTabContent : public Component {
 public:
  Ref<frameStoreTab> StoreTab;
  game::ItemCategory ItemCategory = game::ItemCategory::Crop;
  std::vector<Ref<StoreButton>> StoreButtons;

  void UpdateNewItems();
  void ScrollToTop();

  void OnCreate() override;
};

}  // namespace game
