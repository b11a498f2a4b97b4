/*
 * Answers questions about one catalogue entry by joining its fixed data with the player's save and
 * the farm that is loaded. Limits and unlocking follow the saved farm level, while counts come
 * from the items that stand on the farm. Names for display, pictures and storage are built from
 * the entry's name or its sprite's name. The entry itself stays unchanged, and only the player's
 * storage record is written to.
 */
#include "farm/store_item.h"

#include "core/farm_save.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "platform/render/sprite.h"
#include "platform/storage/json_record.h"

namespace game {

int StoreItem::Max() const {
  switch (PlayerData().FarmSave.FarmLevel) {
    case 1: return MaxStart;
    case 2: return MaxUpgrade1;
    case 3: return MaxUpgrade2;
    default: return -1;
  }
}

int StoreItem::QtdeBoughtOnFarm() const {
  // Outside the farm there is nothing to count, so the answer is 0 whatever the save holds.
  if (!Farm::instance) return 0;
  int placed = 0, animals = 0;
  for (const FarmItemBase* producer : Farm::instance->FarmItems) {
    if (!producer) continue;
    if (producer->FarmItem->StoreItem == this) ++placed;
    // A pen matches its own entry above and its animals' entry here, so one item on the farm can
    // answer for two entries.
    if (producer->FarmItem->StoreItemAnimalPen != this) continue;
    if (const auto* pen = dynamic_cast<const FarmItemAnimalPen*>(producer)) animals += pen->TotalAnimals();
  }
  // An animal found in pens is counted by heads: two pens with 3 and 4 give 7.
  return animals > 0 ? animals : placed;
}

bool StoreItem::IsUnlockedByFarmUpgrade() const { return PlayerData().FarmSave.FarmLevel >= RequiresFarmLevel; }

// A fifth of the price, rounded: 12 gives 2.4 and so 2 coins.
int StoreItem::Refund() const { return RoundToInt(static_cast<float>(Price) * 0.2f); }

std::string StoreItem::LocalizedItemName() const {
  // The order matters: an explicit term wins over the tree's pattern, as in "store_apple_tree",
  // and an entry made from other goods uses its bare name.
  if (!StoreItemLevelNameText.empty()) return Translate(StoreItemLevelNameText);
  if (ItemCategory == game::ItemCategory::Tree) return Translate("store_" + Name + "_tree");
  return Translate(Good1 ? Name : "store_" + Name);
}

std::string StoreItem::LocalizedItemSpriteName() const { return Translate(SpriteName()); }

std::string StoreItem::StoreItemImageName() const {
  switch (ItemCategory) {
    case game::ItemCategory::Crop:
    case game::ItemCategory::Flower: return SpriteName() + "_3";
    case game::ItemCategory::Tree: return SpriteName() + "_tree_2";
    default: return SpriteName();
  }
}

const Sprite* StoreItem::StoreItemImage() const { return Main::main->FarmSpriteAtlas.GetSprite(StoreItemImageName()); }

// The key is the sprite's name, so entries that share a sprite share one stock.
ItemCollected& StoreItem::ItemCollected() const { return PlayerData().StorageItem(SpriteName()); }

int StoreItem::QtdeStored() const { return ItemCollected().qtde; }

// The count is lowered without a check, so the caller must know that enough is stored.
void StoreItem::Use(int qtde) const { ItemCollected().qtde -= qtde; }

const std::string& StoreItem::SpriteName() const { return ItemSprite ? ItemSprite->Name : Name; }

void StoreItem::Fields(Archive& a) {
  a.Required("Name", Name);
  a("Prefab", Prefab);
  a("GridSize", GridSize);
  a("FlippedGridOffSet", FlippedGridOffSet);
  a("ItemCategory", ItemCategory);
  a("Price", Price);
  a("LevelUnlock", LevelUnlock);
  a("RequiresFarmLevel", RequiresFarmLevel);
  a("Time", Time);
  a("Produces", Produces);
  a("Water", Water);
  a("XPBuy", XPBuy);
  a("XPProduces", XPProduces);
  a("XPCollect", XPCollect);
  a("MaxStart", MaxStart);
  a("MaxUpgrade1", MaxUpgrade1);
  a("MaxUpgrade2", MaxUpgrade2);
  a("CanFlip", CanFlip);
  a("CanSpeedUp", CanSpeedUp);
  a("FieldVisible", FieldVisible);
  a("TreeType", TreeType);
  a("SpriteOffSet", SpriteOffSet);
  a("ShadowOffset", ShadowOffset);
  a("StoreItemLevelUpImage", StoreItemLevelUpImage);
  a("OffSet", OffSet);
  a("StoreItemLevelNameText", StoreItemLevelNameText);
  a("CustomBoughtItemName", CustomBoughtItemName);
  a("Good1Qtde", Good1Qtde);
  a("Good2Qtde", Good2Qtde);
  a("Good3Qtde", Good3Qtde);
  // These go in as plain names, because the entry meant may stand further down in the file.
  a("ItemSprite", names_.ItemSprite);
  a("TreeSpriteBase", names_.TreeSpriteBase);
  a("StoreItemGoesInto", names_.StoreItemGoesInto);
  a("Good1", names_.Good1);
  a("Good2", names_.Good2);
  a("Good3", names_.Good3);
}

}  // namespace game
