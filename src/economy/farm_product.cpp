/*
 * Shows how much of one good is stored, and passes pointer events on to the FarmStorage above it.
 * A press opens the good's dialog, and hovering shows brief information.
 */
#include "economy/farm_product.h"

#include "core/farm_save.h"
#include "economy/farm_storage.h"
#include "farm/store_item.h"
#include "platform/text/text.h"

namespace game {

ItemCollected& FarmProduct::ItemCollected() const { return StoreItem->ItemCollected(); }

void FarmProduct::UpdateLabel() {
  const int stored = ItemCollected().qtde;
  LabelProduct->Set(std::to_string(stored));
  // A tile hidden at 0 comes back when a later call finds stock again.
  Owner()->SetActive(stored > 0);
}

void FarmProduct::OnPointerDown(PointerEvent& event) {
  if (event.Button == MouseButton::Left && GroupsAllowInput(Owner()))
    Owner()->GetInParents<FarmStorage>()->ShowProductInfoDialog(StoreItem, this);
}

void FarmProduct::OnPointerEnter(PointerEvent&) {
  // The storage is looked up among the parents and used without a check, so the tile must hang
  // below one.
  Owner()->GetInParents<FarmStorage>()->ShowProductInfo(StoreItem, Owner()->Position());
}

void FarmProduct::OnPointerExit(PointerEvent&) { Owner()->GetInParents<FarmStorage>()->HideProductInfo(); }

}  // namespace game
