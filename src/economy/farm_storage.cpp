/*
 * Feeds the storage dialog from the player's saved totals and farm level. Show sets the toggles
 * and the bar before it opens the dialog, and OnEnable resets the boxes, the title and the tiles.
 * Filters work by switching tile objects, and the empty notice is worked out from which tiles are
 * on, so it is refreshed after them. A deletion changes the count first, then refreshes what is
 * derived from it, and saves last.
 */
#include "economy/farm_storage.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "economy/farm_product.h"
#include "economy/farm_storage_product_info.h"
#include "farm/store_item.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace game {

// The amounts for levels 2, 3 and 4 repeat the Storage figures of kOffers in farm_upgrade.cpp,
// which the upgrade dialog announces, so the two must change together. A level outside 1 to 3 gets
// 2000.
int FarmStorage::StorageMaxItems() {
  switch (PlayerData().FarmSave.FarmLevel) {
    case 1: return 500;
    case 2: return 800;
    case 3: return 1200;
    default: return 2000;
  }
}

float FarmStorage::FilledShare() {
  // The casts avoid integer division. The cap keeps the bar at full when the stock exceeds the
  // capacity: 600 goods at level 1 give 600 / 500 = 1.2, which becomes 1.
  return std::min(static_cast<float>(PlayerData().StorageTotalItems()) / static_cast<float>(StorageMaxItems()), 1.0f);
}

std::string FarmStorage::TotalText() {
  return Format(Translate("storage"), PlayerData().StorageTotalItems(), StorageMaxItems());
}

void FarmStorage::Show() {
  for (Toggle* category : StorageCategories) category->SetOn(false, false);
  UpdateStorageFillBar();
  Dialogs::ShowDialog(Owner());
}

void FarmStorage::OnEnable() {
  HideProductInfo();
  FarmStorageProductInfo->Owner()->SetActive(false);
  UpdateTotalTitle();
  FilterCategoryShowAll();
  checkShowPopup->SetOn(PlayerData().ShowStorageInterface, false);
}

void FarmStorage::FilterCategoryShowAll() {
  for (FarmProduct* tile : StorageProductList) tile->UpdateLabel();
  UpdateNothingStored();
}

void FarmStorage::FilterCategory(ItemCategory itemCategory) {
  for (FarmProduct* tile : StorageProductList) {
    if (tile->StoreItem->ItemCategory == itemCategory) {
      tile->UpdateLabel();
    } else {
      tile->Owner()->SetActive(false);
    }
  }
  UpdateNothingStored();
}

void FarmStorage::UpdateNothingStored() {
  // With no tiles at all none_of is true, so the notice also shows for an empty list.
  NothingStored->SetActive(
      std::ranges::none_of(StorageProductList, [](const FarmProduct* tile) { return tile->Owner()->ActiveSelf(); }));
}

void FarmStorage::UpdateTotalTitle() { labelStorage->Set(TotalText()); }

void FarmStorage::UpdateStorageFillBar() { FillBar->FillAmount = FilledShare(); }

void FarmStorage::ShowProductInfo(const StoreItem* item, Vec3 pos) {
  ProductInfo->Owner()->SetPosition(pos + Vec3(0, 70, 0))->SetActive(true);
  labelProductInfo->Set(item->LocalizedItemSpriteName());
  ProductInfo->Alpha = 0;
  // A fade still running from the tile before would fight the new one.
  tween::Kill(ProductInfo);
  tween::Fade(ProductInfo, 1, 0.5f);
}

void FarmStorage::HideProductInfo() { ProductInfo->Owner()->SetActive(false); }

void FarmStorage::ShowProductInfoDialog(const StoreItem* item, FarmProduct* farmProduct) {
  HideProductInfo();
  FarmStorageProductInfo->Show(item, farmProduct);
}

void FarmStorage::DeleteItem(FarmProduct* farmProduct, int qtdeToDelete) {
  int& stored = farmProduct->ItemCollected().qtde;
  // The reference writes into the item's own record. Asking for more than there is empties it: 3
  // stored less 5 gives -2, kept at 0.
  stored = std::max(stored - qtdeToDelete, 0);
  farmProduct->UpdateLabel();
  UpdateNothingStored();
  UpdateTotalTitle();
  UpdateStorageFillBar();
  Main::main->Save();
}

}  // namespace game
