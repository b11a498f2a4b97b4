#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

struct ItemCollected;

enum class ItemCategory { Crop, Tree, Flower, Animal, FencesAndPaths, Decoration };

// One entry of the catalogue: something to buy and place, an animal, a good or a feed. Entries live as long as the run,
// so they are passed and compared as `const StoreItem*`. In the file, sprites and other entries are given by name.
class StoreItem {
 public:
  // It is also the key in saves, quests and storage.
  std::string Name;
  // The item template. Without one a tree gets "FarmItemTree" and anything else "FarmItem".
  std::string Prefab;
  // The footprint in cells, columns by rows.
  Vec2 GridSize{8, 8};
  // The shift of the footprint in cells while the item is flipped.
  Vec3 FlippedGridOffSet{0};
  game::ItemCategory ItemCategory = game::ItemCategory::Crop;

  int Price = 0;
  int LevelUnlock = 1;
  int RequiresFarmLevel = 1;
  // Seconds for one production, the goods that it makes, and the water that one watering takes.
  int Time = 10;
  int Produces = 0;
  int Water = 0;
  int XPBuy = 5;
  int XPProduces = 5;
  int XPCollect = 3;
  // How many the farm may hold at farm levels 1, 2 and 3.
  int MaxStart = 4;
  int MaxUpgrade1 = 8;
  int MaxUpgrade2 = 12;
  bool CanFlip = false;
  bool CanSpeedUp = true;

  // The sprite that is named like the entry, unless the file names another.
  const Sprite* ItemSprite = nullptr;
  const Sprite* TreeSpriteBase = nullptr;
  bool FieldVisible = true;
  int TreeType = 0;
  Vec3 SpriteOffSet{0};
  Vec3 ShadowOffset{0};
  // The picture on its level-up tile, and how far that is shifted.
  std::string StoreItemLevelUpImage;
  Vec2 OffSet{0};
  // The term of its display name, and its name for the quests, where those are not the usual ones.
  std::string StoreItemLevelNameText;
  std::string CustomBoughtItemName;

  // An animal's pen.
  const StoreItem* StoreItemGoesInto = nullptr;
  // What it is made from.
  const StoreItem* Good1 = nullptr;
  const StoreItem* Good2 = nullptr;
  const StoreItem* Good3 = nullptr;
  int Good1Qtde = 0;
  int Good2Qtde = 0;
  int Good3Qtde = 0;

  // Goods and feeds have no price, and are not for sale.
  bool IsForSale() const { return Price > 0; }
  // What storage keeps: plants are their own goods, and what animals and the mill make has no price.
  bool IsStored() const { return ItemCategory < game::ItemCategory::Animal || !IsForSale(); }
  // How many the farm may hold at its level; -1 for no limit.
  int Max() const;
  // How many stand on the farm or, for an animal, live in its pens.
  int QtdeBoughtOnFarm() const;
  bool IsUnlockedByFarmUpgrade() const;
  int PriceToSpeedUp() const { return 1; }
  // The coins that removing one gives back.
  int Refund() const;

  std::string LocalizedItemName() const;
  // The name of the good, as storage and orders show it.
  std::string LocalizedItemSpriteName() const;
  std::string StoreItemImageName() const;
  const Sprite* StoreItemImage() const;

  // Its record in storage, which is made when missing.
  game::ItemCollected& ItemCollected() const;
  int QtdeStored() const;
  void Use(int qtde) const;

  void Fields(Archive& a);

 private:
  friend class StoreItems;
  const std::string& SpriteName() const;

  // What the file names, until the whole catalogue has been read.
  struct Names {
    std::string ItemSprite, TreeSpriteBase, StoreItemGoesInto, Good1, Good2, Good3;
  } names_;
};

}  // namespace game
