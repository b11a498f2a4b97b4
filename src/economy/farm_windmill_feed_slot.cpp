/*
 * Holds one feed while it is being made, and sends it off when done. CurrentItem is the slot's
 * state: SetItem fills it, and ProductionCompleted empties it, either on time or after SpeedUp.
 * OnUpdate only redraws the state, so the end of the time is noticed when the mill calls
 * UpdateSlot. WindmillProducing goes up at the start and down by the same amount at the end.
 */
#include "economy/farm_windmill_feed_slot.h"

#include <utility>

#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/drag_to_farm_item.h"
#include "farm/farm.h"
#include "farm/farm_speed_up.h"
#include "farm/store_item.h"
#include "level/collect_item.h"
#include "level/diamond_use.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// The first slot is open at every level. Slot 3 is locked at level 2, since 2 < 3, and opens at
// level 3.
bool FarmWindmillFeedSlot::IsLocked() const { return SlotNumber > 1 && PlayerData().FarmSave.FarmLevel < SlotNumber; }

void FarmWindmillFeedSlot::ShowState() {
  SlotLocked->Owner()->SetActive(IsLocked());
  labelEmpty->Owner()->SetActive(IsFree());
  ProgressBar->SetActive(CurrentItem != nullptr);
  SlotItem->Owner()->SetActive(CurrentItem != nullptr);
}

void FarmWindmillFeedSlot::SetItem(const StoreItem* storeItem) {
  // The slot must be free. A feed replaced halfway would never have its amount taken off this
  // count again.
  Farm::instance->BarnSilo->WindmillProducing += storeItem->Produces;
  CurrentItem = storeItem;
  time_ = ProductionTime::FromNow(storeItem->Time);
  SlotItem->Sprite = storeItem->ItemSprite;
  Progress->labelTitle->Set(storeItem->LocalizedItemName());
  ShowState();
  UpdateSlot();
}

void FarmWindmillFeedSlot::UpdateSlot() {
  // Comes before the early return, so that the button also disappears from an empty slot.
  btSpeedUp->Owner()->SetActive(CurrentItem && PlayerData().Diamonds > 0);
  if (!CurrentItem) return;
  Progress->ShowTime(time_);
  if (GameTime() > time_.WillComplete) ProductionCompleted();
}

void FarmWindmillFeedSlot::ProductionCompleted() {
  // The slot is emptied first, so that the calls below already find it free and a repeated call
  // ends at the test for null.
  const StoreItem* feed = std::exchange(CurrentItem, nullptr);
  if (!feed) return;
  ShowState();
  DragToFarmItem::UpdateCanDragAll();
  PlayerData().FarmQuests.ProductedItem(*feed);
  CollectItem::Spawn(feed, Owner(), feed->XPProduces, 0.1f);
  Farm::instance->BarnSilo->WindmillProducing -= feed->Produces;
}

void FarmWindmillFeedSlot::SpeedUp() {
  const Action finish{this, [this] {
                        // The feed may have finished by itself while the player was deciding.
                        if (!CurrentItem || PlayerData().Diamonds < 1) return;
                        DiamondUse::SpawnFarm(1, btSpeedUp->Owner()->Position());
                        ProductionCompleted();
                      }};
  Farm::instance->FarmSpeedUp->ShowBeeHive(finish, Progress);
}

}  // namespace game
