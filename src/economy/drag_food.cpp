/*
 * Drags one kind of feed from storage over animals and hives. Show takes the feed from the pen or
 * hive that it is opened for, and the base class then calls Sweep at each step of a drag. Animals
 * are handed the tool itself, while a hive is started directly. Each update reads the stock
 * afresh, which decides whether the tile can be dragged and how it looks.
 */
#include "economy/drag_food.h"

#include <string>

#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/store_item.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

int DragFood::Stock() const { return StoreItem ? StoreItem->QtdeStored() : 0; }

bool DragFood::Carries(const game::StoreItem* feed) const { return StoreItem == feed && Stock() > 0; }

// Needs a feed in StoreItem. A true result from Carries ensures that, since without a feed the
// stock counts as 0.
void DragFood::Eat() { StoreItem->Use(1); }

void DragFood::Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable) {
  const auto* pen = dynamic_cast<FarmItemAnimalPen*>(farmItem);
  const auto* hive = dynamic_cast<FarmItemBeeHive*>(farmItem);
  StoreItem = pen ? pen->StoreItemAnimalFood : hive ? hive->StoreItemBeeFood : nullptr;
  ItemToDrag->Sprite = StoreItem ? StoreItem->ItemSprite : nullptr;
  DragToFarmItem::Show(farmItem, farmSelectable);
  // Must follow the base Show, which sets CanDrag to true whatever the stock.
  UpdateQtde();
}

void DragFood::UpdateQtde() {
  const bool inStock = Stock() > 0;
  // The last one has just been eaten.
  if (CanDrag && !inStock && FarmItem && FarmItem->FarmItem->DeselectOnMouseRelease) Withdraw();
  // Set only after the test above, which needs the old value: it withdraws the tile on the change
  // from some to none, not at every update.
  CanDrag = inStock;
  labelQtde->Set(std::to_string(Stock()));
  ItemToDrag->Color = WithAlpha(kWhite, inStock ? 1 : 0.45f);
  Empty->SetActive(!inStock);
}

void DragFood::ArrivedOnItem() {
  if (Stock() <= 0) return;
  FarmItem->ExecuteArrivedOnItem(Owner()->Position());
  DragToFarmItem::ArrivedOnItem();
}

void DragFood::OnUpdate() {
  DragToFarmItem::OnUpdate();
  UpdateQtde();
}

void DragFood::Sweep() {
  if (!FarmItem) return;
  for (game::FarmSelectable* selectable : Farm::instance->FarmSelectablesMouseOver.FarmSelectableMouseOverList) {
    if (!dynamic_cast<FarmAnimal*>(selectable)) continue;
    FarmItem->FarmItem->SetDeselectOnMouseRelease();
    selectable->ItemDragged(this);
  }
  game::FarmItem* hovered = Farm::instance->MouseOverFarmItem();
  auto* hive = hovered ? hovered->Owner()->Get<FarmItemBeeHive>() : nullptr;
  // Another feed or an empty stock ends here, before the hive is started.
  if (!hive || !Carries(hive->StoreItemBeeFood)) return;
  FarmItem->FarmItem->SetDeselectOnMouseRelease();
  hovered->SetDeselectOnMouseRelease();
  hive->StartHoneyProduction();
}

}  // namespace game
