#pragma once

#include <deque>
#include <string>
#include <utility>

#include "core/prelude.h"

namespace game {

enum class FarmItemStatus { NeedWater, Watering, Status1, Status2, Status3, Ready, Collecting };

// How much of one good is in storage.
struct ItemCollected {
  std::string itemName;
  int qtde = 0;

  void Fields(Archive& a);
};

// One thing that stands on the farm.
struct FarmItemSave {
  std::string StoreItem;
  // The column is x and the row z.
  Vec3 GridPosition{0};
  game::FarmItemStatus FarmItemStatus = game::FarmItemStatus::NeedWater;
  int CollectedCount = 0;
  bool Flipped = false;
  int QtdeAnimalsNotProducing = 0;
  int QtdeAnimalsProducing = 0;
  bool HoneyProductionCompleted = false;

  FarmItemSave() = default;
  FarmItemSave(std::string storeItem, Vec3 gridPosition, game::FarmItemStatus status, int collectedCount, bool flipped)
      : StoreItem(std::move(storeItem)),
        GridPosition(gridPosition),
        FarmItemStatus(status),
        CollectedCount(collectedCount),
        Flipped(flipped) {}

  void Fields(Archive& a);
};

struct FarmSave {
  int FarmLevel = 1;
  int Water = 40;
  // Won in levels and not yet in the well.
  int WaterToCollect = 0;
  bool AlreadyShowedHowToGetWater = false;
  std::deque<ItemCollected> StorageItems;
  std::deque<FarmItemSave> FarmItems;

  void Fields(Archive& a);
};

}  // namespace game
