// The farm's items, to and from the save record.
#include <algorithm>

#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/grid_snap.h"
#include "farm/store_items.h"

namespace game {
namespace {

// Goods, feeds and animals are in the catalogue too, but have no place of their own on the ground.
bool CanStandOnFarm(const StoreItem& entry) { return !entry.StoreItemGoesInto && entry.IsForSale(); }

// A harvest that was under way has been paid already, and a status that does not exist starts afresh.
FarmItemStatus SoundStatus(FarmItemStatus saved) {
  return saved < FarmItemStatus::NeedWater || saved > FarmItemStatus::Ready ? FarmItemStatus::NeedWater : saved;
}

// Keeps the counts within the pen, hungry animals first. With 6 slots, 4 hungry and 5 fed, the fed
// are cut to 2, and negative counts become 0.
void LoadAnimals(FarmItemAnimalPen& pen, const FarmItemSave& record) {
  const int slots = static_cast<int>(pen.AnimalsList.size());
  const int hungry = std::clamp(record.QtdeAnimalsNotProducing, 0, slots);
  const int fed = std::clamp(record.QtdeAnimalsProducing, 0, slots - hungry);
  for (int animal = 0; animal < hungry + fed; ++animal) pen.AddAnimal(animal < hungry);
}

}  // namespace

// A record that cannot be placed is kept aside, and Save writes it back, so an entry the game
// cannot use now is not lost from the player's data.
void Farm::Load() {
  for (const FarmItemSave& record : PlayerData().FarmSave.FarmItems) {
    if (LoadItem(record)) continue;
    LogWarning("The saved farm item \"{}\" at ({}, {}) cannot be placed", record.StoreItem, record.GridPosition.x,
               record.GridPosition.z);
    skippedRecords_.push_back(record);
  }
  // Save does nothing before this, or it would replace the records with a farm that is only partly
  // built.
  loaded_ = true;
}

// Returns false without leaving an item behind, as the checks come before the spawn.
bool Farm::LoadItem(const FarmItemSave& record) {
  const StoreItem* entry = Main::main->StoreItems->GetStoreItem(record.StoreItem);
  if (!entry || !CanStandOnFarm(*entry)) return false;
  const Vector3Int position({record.GridPosition.x, 0, record.GridPosition.z});
  if (!Footprint::At(position, entry->GridSize, record.Flipped, entry->FlippedGridOffSet).Fits(*FarmGrid, false))
    return false;
  FarmItem* item = FarmItem::Spawn(RectGrid->GridToWorld(position.AsVector3()), entry, /*fromStore=*/false);
  if (!item) return false;

  item->PlaceAt(position.AsVector3(), record.Flipped);
  item->FarmItemStatus = SoundStatus(record.FarmItemStatus);
  FarmItemBase* producer = item->FarmItemBase;
  producer->CollectedCount = std::clamp(record.CollectedCount, 0, 1'000'000'000);
  if (auto* pen = dynamic_cast<FarmItemAnimalPen*>(producer)) LoadAnimals(*pen, record);
  // The status must be set by now, because a plant resumes from it. One that needs water has no
  // growth to resume.
  if (item->FarmItemStatus != FarmItemStatus::NeedWater) producer->UpdateFarmItemStatus();
  auto* hive = dynamic_cast<FarmItemBeeHive*>(producer);
  if (hive && record.HoneyProductionCompleted) hive->HoneyCompleted(/*loading=*/true);
  return true;
}

// Rebuilds the whole list from the items on the farm. An item still being carried is written at
// its resting place, and one not yet paid for is left out.
void Farm::Save() {
  if (!loaded_ || !IsLive()) return;
  auto& records = PlayerData().FarmSave.FarmItems;
  records.clear();
  for (const FarmItemBase* producer : FarmItems) {
    if (!producer || !producer->FarmItem->IsPaid()) continue;
    auto record = producer->SaveData();
    if (!record) continue;
    record->GridPosition = producer->FarmItem->RestingGridPosition();
    record->Flipped = producer->FarmItem->RestingFlipped();
    records.push_back(*record);
  }
  records.insert(records.end(), skippedRecords_.begin(), skippedRecords_.end());
}

}  // namespace game
