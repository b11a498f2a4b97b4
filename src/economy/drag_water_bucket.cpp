/*
 * Waters the bucket's own plant first, then other dry ones in the mouse-over list. ArrivedOnItem
 * is reached from Sweep and also from the base class's update, so it checks for itself that the
 * plant is dry. Both kinds of plant end in Water, which runs the plant's arrival handling, reports
 * to the quests and refreshes the bucket.
 */
#include "economy/drag_water_bucket.h"

#include <algorithm>
#include <string>

#include "core/form_dialog.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/store_item.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "progression/farm_tutorial.h"

namespace game {

bool DragWaterBucket::HasEnoughWater() const {
  // The cost counts as at least 1, so a plant that costs 0 still needs some water on the farm. At
  // a cost of 3, 3 units are enough and 2 are not.
  return PlayerData().FarmSave.Water >= std::max(FarmItem->FarmItem->StoreItem->Water, 1);
}

void DragWaterBucket::UpdateBucketSprite() {
  // This only ever turns the bucket empty; Show puts the full picture back.
  if (HasEnoughWater()) return;
  ItemToDrag->Sprite = Main::main->FarmSpriteAtlas.GetSprite("bucket_empty");
  ShowArrow(false);
  labelQtde->Owner()->Parent()->SetActive(false);
}

void DragWaterBucket::Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable) {
  DragToFarmItem::Show(farmItem, farmSelectable);
  ItemToDrag->Sprite = Main::main->FarmSpriteAtlas.GetSprite("bucket_full");
  labelQtde->Set(std::to_string(farmItem->FarmItem->StoreItem->Water));
  // Comes last because an empty bucket undoes the arrow, label and full picture set just before.
  UpdateBucketSprite();
}

void DragWaterBucket::ArrivedOnItem() {
  if (!FarmItem->NeedWaterNow()) return;
  FarmTutorial& tutorial = *Farm::instance->FarmTutorial;
  if (tutorial.CanWaterNow()) {
    Water(FarmItem);
    return DragToFarmItem::ArrivedOnItem();
  }
  // The tutorial doesn't allow watering yet, so the drag ends and a dialog opens instead.
  FarmItem->FarmItem->DeSelect(true);
  BackToOriginalPos();
  tutorial.formDialog->Show("finishcollecttomato", DialogCharacter::Sam);
  Hide();
}

void DragWaterBucket::OnEnable() {
  DragToFarmItem::OnEnable();
  ShowHint(PlayerData().FarmSave.Water >= 39 && !FarmTutorial::AlreadyShowed("dialog5"));
}

void DragWaterBucket::Sweep() {
  ShowHint(false);
  if (!FarmItem) return;
  if (FarmItem->MouseIsOver()) return ArrivedOnItem();
  // While its own plant is dry, the others are passed over.
  if (FarmItem->NeedWaterNow()) return;
  for (game::FarmItem* item : Farm::instance->FarmItemsMouseOver.FarmItemMouseOverList) {
    if (item && item->FarmItemBase && item->FarmItemBase->NeedWaterNow()) Water(item->FarmItemBase);
  }
}

void DragWaterBucket::Water(FarmItemBase* plant) {
  // Marks the bucket's own plant, even when another one is being watered.
  FarmItem->FarmItem->SetDeselectOnMouseRelease();
  plant->ExecuteArrivedOnItem(Owner()->Position());
  PlayerData().FarmQuests.WateredItem(plant->FarmItem->StoreItem->Name);
  PlaySound("water_2");
  UpdateBucketSprite();
}

}  // namespace game
