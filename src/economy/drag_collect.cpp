#include "economy/drag_collect.h"

#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "progression/farm_tutorial.h"

namespace game {

void DragCollect::OnEnable() {
  DragToFarmItem::OnEnable();
  ShowHint(PlayerData().FarmSave.Water <= 39 && !FarmTutorial::AlreadyShowed("dialog6"));
}

void DragCollect::Sweep() {
  ShowHint(false);
  if (!FarmItem) return;
  game::FarmItem* own = FarmItem->FarmItem;
  if (own->FarmItemStatus == FarmItemStatus::Ready && !own->MouseIsOver()) return;
  for (game::FarmItem* plant : Farm::instance->FarmItemsMouseOver.FarmItemMouseOverList) {
    if (!plant || plant->FarmItemStatus != FarmItemStatus::Ready) continue;
    own->SetDeselectOnMouseRelease();
    // A refusal has said why, which it must not do at every further step of the drag.
    if (!plant->Collect()) return BackToOriginalPos();
  }
}

}  // namespace game
