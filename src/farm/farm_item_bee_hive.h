#pragma once

#include "farm/farm_item_base.h"
#include "farm/farm_item_progress.h"

namespace game {

class StoreItem;

// Turns one bee feed into honey, also during a level. Honey that is being made when the game is saved loads as ready.
class FarmItemBeeHive : public FarmItemBase {
 public:
  const StoreItem* StoreItemProduces = nullptr;
  const StoreItem* StoreItemBeeFood = nullptr;
  Ref<FarmItemProgress> HoneyProgress;
  // At rest, at work, and full.
  Ref<SpriteRenderer> BeeHive1, BeeHive2, BeeHive3;
  Ref<ParticleSystem> Ready;
  ProductionTime Production;
  bool ProductionCompleted = false;
  bool ProducingHoney = false;

  // Only a hive at rest starts, and only with bee feed in stock.
  void StartHoneyProduction();
  // With `loading` the farm record is not refreshed.
  void HoneyCompleted(bool loading);
  void CompleteProduction(bool loading);
  void CollectHoney();
  // Opens the speed-up dialog.
  void SpeedUp();

  void ShowSelectedUI() override;
  void DeSelect() override;
  void DisableItemsStartDrag() override;
  void ExecuteArrivedOnItem(Vec3) override { StartHoneyProduction(); }
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  void AddToRecord(FarmItemSave& record) const override;

 private:
  Routine MakeHoney();
  void ShowPicture(const SpriteRenderer* shown);
  void HidePanels();
};

}  // namespace game
