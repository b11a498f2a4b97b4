#pragma once

#include <optional>
#include <vector>

#include "autoplay/farm_desk.h"
#include "core/farm_quests.h"

namespace game {

// Orders entries as the catalogue lists them. Each entry lives apart on the heap, so that ordering them by address
// would make the plan, and with it the whole game, differ from one build or command line to the next.
struct CatalogueOrder {
  bool operator()(const StoreItem* left, const StoreItem* right) const;
};

// Amounts by catalogue entry, in the catalogue's order.
using Goods = std::map<const StoreItem*, int, CatalogueOrder>;

// An animal, with what it eats and gives. The bees are their hive.
struct Livestock {
  const StoreItem *Animal, *Feed, *Product;
};
std::vector<Livestock> AllLivestock();

// What a sensible player wants next. It is worked out from the notes on the orders, and from what the book, the store,
// the barn and the counters show; it changes nothing.
class FarmPlan {
 public:
  // After the ending, one that plays on fills orders again even when neither experience nor the book asks for it.
  FarmPlan(const OrderNotes& notes, bool playOn);

  // The lowest order that the barn covers.
  std::optional<int> OrderToPlay() const;
  // Something that the orders or the quests need and the coins allow.
  const StoreItem* NextPurchase() const;
  bool WantsUpgrade() const;
  // How many more plots of that plant to water, animals to feed, and portions of feed to grind.
  int PlotsToWater(const StoreItem* plant) const;
  int AnimalsToFeed(const Livestock& kind) const;
  int FeedToGrind(const Livestock& kind) const;
  // The good of which the barn holds most beyond what the open orders ask; null when there is none.
  const StoreItem* Surplus() const;
  // Every open order asks for something that is still locked, so that only farming for its own sake helps.
  bool LacksExperience() const { return coming_.empty() && !open_.empty(); }

  // What the book's open tasks of that kind still ask; of any entry, when none is given.
  static int Asked(FarmQuestType kind, const StoreItem* entry = nullptr);

 private:
  Goods GoodsOf(int order) const;
  int Lacking(const StoreItem* good) const;
  std::vector<int> OrdersToRepeat(bool playOn) const;

  const OrderNotes& notes_;
  std::vector<int> open_;
  // The orders that the farm works towards, and the sum of their goods.
  std::vector<int> coming_;
  Goods demand_;
};

}  // namespace game
