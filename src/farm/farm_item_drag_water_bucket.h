#pragma once

#include "core/farm_save.h"
#include "farm/plant_producer.h"

namespace game {

// A crop, flower or tree. The bucket waters it; it then grows through timed stages, also during a level, until the
// harvest tool can take it. A save keeps its stage and no time.
class FarmItemDragWaterBucket : public PlantProducer {
 public:
  Ref<ParticleSystem> WaterParticleSystem;
  // The soil while it waits for water, and at all other times.
  const Sprite* DrySoil = nullptr;
  const Sprite* WetSoil = nullptr;

  bool CanShowWaterBucket() const;

  bool NeedWaterNow() const override;
  void ShowSelectedUI() override;
  void Select() override;
  void DisableItemsStartDrag() override;
  void ExecuteArrivedOnItem(Vec3 position) override;
  void SkipAndFinishItemProgress() override;
  void OnEnable() override;
  void OnUpdate() override;

 protected:
  Routine AnimateTree() override;
  Routine AnimateCrop3Steps() override;

 private:
  SpriteRenderer* Sign() const;
  Routine BeginGrowth();
  // Moves on to the next stage if the plant is at the one before; otherwise that stage's time counts as passed.
  bool Enter(FarmItemStatus from, FarmItemStatus to, float seconds);
  Routine WaitUntilNotSkip(float seconds);
  void Ripen(SpriteRenderer* ripe);

  // A speed-up has ended the growth.
  bool skip_ = false;
  FarmItemStatus shownStatus_ = FarmItemStatus::NeedWater;
};

}  // namespace game
