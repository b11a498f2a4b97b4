/*
 * Keeps a feed's tile dimmed and fixed in place until the farm upgrade that unlocks it.
 */
#include "economy/drag_to_farm_item_wind_mill.h"

#include "economy/farm_windmill.h"
#include "farm/farm.h"
#include "farm/store_item.h"
#include "platform/ui/image.h"

namespace game {

void DragToFarmItemWindMill::UpdateCanDrag() {
  CanDrag = StoreItem->IsUnlockedByFarmUpgrade();
  ItemToDrag->Color = WithAlpha(kWhite, CanDrag ? 1 : 0.4f);
  // The base Show turns the arrow on just before it calls this, so a locked tile has to turn it
  // off again.
  if (!CanDrag) ShowArrow(false);
}

void DragToFarmItemWindMill::OnEnable() {
  DragToFarmItem::OnEnable();
  Locked->Owner()->SetActive(!StoreItem->IsUnlockedByFarmUpgrade());
  UpdateCanDrag();
}

void DragToFarmItemWindMill::OnBeginDrag(PointerEvent&) { Farm::instance->FarmWindmill->GoodInfo->SetActive(false); }

}  // namespace game
