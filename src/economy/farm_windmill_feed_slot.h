#pragma once

#include "core/prelude.h"
#include "farm/farm_item_progress.h"

namespace game {

class StoreItem;

// One of the mill's four slots. It opens at the farm level of its number. What it holds is never saved.
class FarmWindmillFeedSlot : public Component {
 public:
  int SlotNumber = 1;
  Ref<Image> SlotLocked;
  Ref<Object> ProgressBar;
  Ref<Image> SlotItem;
  Ref<FarmItemProgress> Progress;
  Ref<Text> labelEmpty;
  Ref<Button> btSpeedUp;
  const StoreItem* CurrentItem = nullptr;

  bool IsLocked() const;
  bool IsFree() const { return !CurrentItem && !IsLocked(); }
  void SetItem(const StoreItem* storeItem);
  void UpdateSlot();
  // Sends the feed flying to the barn.
  void ProductionCompleted();
  // Offers to finish the feed for a diamond.
  void SpeedUp();

  void OnEnable() override { ShowState(); }
  void OnUpdate() override { ShowState(); }

 private:
  void ShowState();

  ProductionTime time_;
};

}  // namespace game
