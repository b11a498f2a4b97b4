#pragma once

#include "economy/drag_to_farm_item.h"

namespace game {

// The bucket. It waters its own plant first, and then every other dry one that it passes, while the water lasts.
class DragWaterBucket : public DragToFarmItem {
 public:
  // Shows it empty once the farm's water no longer pays for its plant.
  void UpdateBucketSprite();

  void Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable) override;
  void ArrivedOnItem() override;
  void OnEnable() override;

 protected:
  void Sweep() override;

 private:
  bool HasEnoughWater() const;
  void Water(FarmItemBase* plant);
};

}  // namespace game
