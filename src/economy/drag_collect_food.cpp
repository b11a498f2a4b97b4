/*
 * Collects from finished animals in the mouse-over list and then from the hive under the pointer,
 * at each step of a drag. A producer that is still finished after the attempt ends the drag.
 */
#include "economy/drag_collect_food.h"

#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_item.h"
#include "farm/farm_item_bee_hive.h"

namespace game {

void DragCollectFood::Sweep() {
  if (!FarmItem) return;
  for (game::FarmSelectable* selectable : Farm::instance->FarmSelectablesMouseOver.FarmSelectableMouseOverList) {
    auto* animal = dynamic_cast<FarmAnimal*>(selectable);
    // The cast gives null for a selectable that is not an animal, which is passed over.
    if (!animal || !animal->ProductionCompleted) continue;
    FarmItem->FarmItem->SetDeselectOnMouseRelease();
    animal->ItemDragged(this);
    // The barn is full.
    if (animal->ProductionCompleted) return BackToOriginalPos();
  }
  const game::FarmItem* hovered = Farm::instance->MouseOverFarmItem();
  auto* hive = hovered ? hovered->Owner()->Get<FarmItemBeeHive>() : nullptr;
  if (!hive || !hive->ProductionCompleted) return;
  FarmItem->FarmItem->SetDeselectOnMouseRelease();
  hive->CollectHoney();
  // Still finished means that nothing was collected, so the basket snaps back instead of trying
  // again at every step.
  if (hive->ProductionCompleted) BackToOriginalPos();
}

}  // namespace game
