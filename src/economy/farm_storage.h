#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace game {

class FarmProduct;
class FarmStorageProductInfo;
class StoreItem;
enum class ItemCategory;

// The storage dialog: a tile for each good in the barn, filters by category, and a way to throw goods away.
class FarmStorage : public Component {
 public:
  std::vector<Ref<FarmProduct>> StorageProductList;
  std::vector<Ref<Toggle>> StorageCategories;
  Ref<Toggle> checkShowPopup;
  Ref<game::FarmStorageProductInfo> FarmStorageProductInfo;
  Ref<Text> labelStorage;
  Ref<Image> FillBar;
  // The name bubble of the tile under the pointer.
  Ref<CanvasGroup> ProductInfo;
  Ref<Text> labelProductInfo;
  // Shown in place of an empty list.
  Ref<Object> NothingStored;

  // The capacity at the current farm level, for all goods together.
  static int StorageMaxItems();
  // The stored total against the capacity, as a share and as a text.
  static float FilledShare();
  static std::string TotalText();

  void Show();
  void FilterCategoryShowAll();
  void FilterCategory(ItemCategory itemCategory);
  void UpdateTotalTitle();
  void UpdateStorageFillBar();
  void ShowProductInfo(const StoreItem* item, Vec3 pos);
  void HideProductInfo();
  void ShowProductInfoDialog(const StoreItem* item, FarmProduct* farmProduct);
  // The goods are lost: nothing is paid for them.
  void DeleteItem(FarmProduct* farmProduct, int qtdeToDelete);

  void OnEnable() override;

 private:
  void UpdateNothingStored();
};

}  // namespace game
