/*
 * Turns the notes on the orders and the state of the farm into answers about what to do next. The
 * constructor picks the orders to work towards and sums their goods; Lacking compares that sum
 * with the barn, and the questions about buying, watering, feeding and grinding build on it,
 * weighed against what the quests ask. The chosen orders stay as they were at construction, while
 * stock, coins and level are read at each call, so a new plan is needed once the open orders
 * change.
 */
#include "autoplay/farm_plan.h"

#include <algorithm>

#include "core/main.h"
#include "economy/farm_upgrade.h"
#include "economy/farm_windmill.h"
#include "economy/farm_windmill_feed_slot.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/store_items.h"
#include "player/farm_hand.h"
#include "progression/xp_bar.h"

namespace game {
namespace {

constexpr std::size_t kOrdersAhead = 3;
constexpr int kPlotsOfAKind = 2;
constexpr int kAnimalsOfAKind = 3;
// Coins kept back from what is not urgent, for each experience level past the second.
constexpr int kReservePerLevel = 40;

const StoreItem* Entry(std::string_view name) { return Main::main->StoreItems->GetStoreItem(name); }

// The plant or the animal that gives the good.
const StoreItem* SourceOf(const StoreItem* good) {
  for (const Livestock& kind : AllLivestock()) {
    if (kind.Product == good) return kind.Animal;
  }
  // Whatever no animal gives is its own source, as a plant is both what grows and what is stored.
  return good;
}

bool CanSupply(const Goods& goods) {
  // Each good passes by itself, either because enough is stored or because its source is unlocked
  // at the present level.
  return std::ranges::all_of(goods, [](const auto& asked) {
    return asked.first->QtdeStored() >= asked.second || SourceOf(asked.first)->LevelUnlock <= PlayerData().XPLevel;
  });
}

// The entry, or first the pen that it lacks, if that leaves so many coins.
const StoreItem* Affordable(const StoreItem* entry, int reserve) {
  // When the pen is missing, level and price are checked for the pen alone. The animal has to wait
  // for a later purchase.
  if (entry->StoreItemGoesInto && entry->StoreItemGoesInto->QtdeBoughtOnFarm() == 0) entry = entry->StoreItemGoesInto;
  return entry->LevelUnlock <= PlayerData().XPLevel && entry->Price + reserve <= PlayerData().Gold ? entry : nullptr;
}

// Nothing is kept back up to level 2; at level 5 it is 3 * 40 = 120 coins.
int Reserve() { return kReservePerLevel * std::max(PlayerData().XPLevel - 2, 0); }

int FedAnimals(const Livestock& kind) {
  int fed = 0;
  for (const FarmItemBase* producer : Farm::instance->FarmItems) {
    if (const auto* hive = dynamic_cast<const FarmItemBeeHive*>(producer)) {
      // A hive counts as one fed animal, both while it produces and while its honey waits to be
      // collected.
      fed += hive->StoreItemProduces == kind.Product && (hive->ProducingHoney || hive->ProductionCompleted);
    } else if (const auto* pen = dynamic_cast<const FarmItemAnimalPen*>(producer)) {
      for (const FarmAnimal* animal : pen->AnimalsList)
        fed += pen->StoreItemProduces == kind.Product && animal->IsLive() && !animal->Hungry;
    }
  }
  return fed;
}

// Rounds up to whole batches: 5 wanted at 2 a batch gives (5 + 1) / 2 = 3. A surplus arrives as a
// negative amount and is clamped, which gives 0.
int Batches(int amount, const StoreItem* good) { return (std::max(amount, 0) + good->Produces - 1) / good->Produces; }

int CataloguePosition(const StoreItem* entry) {
  // Entries are matched by address, so only pointers into the catalogue have a place of their own.
  // Any others would all land at its end and count as the same key in Goods.
  const auto& catalogue = Main::main->StoreItems->ListStoreItem;
  return static_cast<int>(std::ranges::find_if(catalogue, [entry](const StoreItem& it) { return &it == entry; }) -
                          catalogue.begin());
}

}  // namespace

bool CatalogueOrder::operator()(const StoreItem* left, const StoreItem* right) const {
  return CataloguePosition(left) < CataloguePosition(right);
}

std::vector<Livestock> AllLivestock() {
  return {{Entry("chicken"), Entry("chicken_feed"), Entry("item_egg")},
          {Entry("cow"), Entry("cow_feed"), Entry("item_milk")},
          {Entry("pig"), Entry("pig_feed"), Entry("item_bacon")},
          {Entry("sheep"), Entry("sheep_feed"), Entry("item_wool")},
          {Entry("bee_hive"), Entry("bee_feed"), Entry("item_honey")},
          {Entry("duck"), Entry("duck_feed"), Entry("item_feather")}};
}

// The notes are held by reference and must outlive the plan. They must also cover the open orders,
// since GoodsOf throws for one without a note; ReadOrders comes first.
FarmPlan::FarmPlan(const OrderNotes& notes, bool playOn) : notes_(notes), open_(farm_desk::OpenOrders()) {
  if (open_.empty() && PlayerData().EndingCompleted && !notes_.empty()) open_ = OrdersToRepeat(playOn);
  for (const int order : open_) {
    // An order that cannot be supplied is passed over, not waited for, so a higher one can take
    // its place among the three.
    if (coming_.size() == kOrdersAhead || !CanSupply(GoodsOf(order))) continue;
    coming_.push_back(order);
    for (const auto& [good, amount] : GoodsOf(order)) demand_[good] += amount;
  }
}

// After the ending every order can be filled again: for a quest's sales, or for coins and experience.
std::vector<int> FarmPlan::OrdersToRepeat(bool playOn) const {
  // The notes are sorted by number, so this finds the lowest order that contains a good some quest
  // wants sold.
  for (const auto& [order, goods] : notes_) {
    for (const auto& [good, count] : goods) {
      if (Asked(FarmQuestType::Sell, Entry(good)) > 0) return {order};
    }
  }
  if (!playOn && XPBar::AtingiuMaxXP() && Asked(FarmQuestType::Buy) + Asked(FarmQuestType::Upgrade) == 0) return {};
  // Otherwise the highest order that has a note is repeated.
  return {notes_.rbegin()->first};
}

int FarmPlan::Asked(FarmQuestType kind, const StoreItem* entry) {
  int asked = 0;
  for (const FarmQuest& quest : PlayerData().FarmQuests.Quests) {
    for (const FarmQuestItem& task : quest.FarmQuestItems) {
      if (!task.Completed && task.QuestType == kind && (!entry || task.StoreItem == entry->Name))
        asked += task.Qtde - task.QtdeCompleted;
    }
  }
  return asked;
}

Goods FarmPlan::GoodsOf(int order) const {
  Goods goods;
  for (const auto& [name, amount] : notes_.at(order)) goods[Entry(name)] = amount;
  return goods;
}

int FarmPlan::Lacking(const StoreItem* good) const {
  // Falls below zero when the barn holds more than is asked: 10 wanted and 13 stored gives -3.
  // Batches clamps that.
  return demand_.contains(good) ? demand_.at(good) - good->QtdeStored() : 0;
}

std::optional<int> FarmPlan::OrderToPlay() const {
  for (const int order : coming_) {
    // Each order is held against the whole barn, not against what the others would leave, so a
    // shared good does not hold back the lowest order.
    if (std::ranges::all_of(GoodsOf(order), [](const auto& it) { return it.first->QtdeStored() >= it.second; }))
      return order;
  }
  return std::nullopt;
}

const StoreItem* FarmPlan::NextPurchase() const {
  for (const auto& [good, count] : demand_) {
    const StoreItem* source = SourceOf(good);
    // The limit is on what the farm owns: two plots of a plant, three of an animal. Beyond that,
    // more harvests have to fill the need.
    if (Lacking(good) <= 0 || source->QtdeBoughtOnFarm() >= (source == good ? kPlotsOfAKind : kAnimalsOfAKind))
      continue;
    // Goods for the orders may use up the last coin; only the quest purchases below respect the
    // reserve.
    if (const StoreItem* purchase = Affordable(source, 0)) return purchase;
  }
  // Once the orders are filled there is nothing left to save for.
  const int reserve = PlayerData().EndingCompleted ? 0 : Reserve();
  for (const StoreItem& entry : Main::main->StoreItems->ListStoreItem) {
    if (Asked(FarmQuestType::Buy, &entry) == 0) continue;
    if (const StoreItem* purchase = Affordable(&entry, reserve)) return purchase;
  }
  return nullptr;
}

bool FarmPlan::WantsUpgrade() const {
  const FarmUpgrade::Offer* offer = FarmUpgrade::CurrentOffer();
  return offer && offer->XPLevelNeeded <= PlayerData().XPLevel && offer->Price + Reserve() <= PlayerData().Gold;
}

int FarmPlan::PlotsToWater(const StoreItem* plant) const {
  const std::vector<FarmItem*> plots = farm_hand::ItemsNamed(plant->Name);
  // With no order within reach, every plot of the plant is worth watering for the experience.
  if (LacksExperience()) return static_cast<int>(plots.size());
  const auto planted = static_cast<int>(std::ranges::count_if(plots, [](const FarmItem* plot) {
    return plot->FarmItemStatus != FarmItemStatus::NeedWater && plot->FarmItemStatus != FarmItemStatus::Collecting;
  }));
  const int harvests = std::max(Batches(Lacking(plant), plant), Asked(FarmQuestType::Harvest, plant));
  // Plots already growing count towards the harvests but not towards a watering quest, which needs
  // new waterings. Lacking 5 at 2 a harvest makes 3; with 1 growing, 2 remain, unless the quest
  // asks for more. The result may exceed the number of plots.
  return std::max(harvests - planted, Asked(FarmQuestType::Water, plant));
}

int FarmPlan::AnimalsToFeed(const Livestock& kind) const {
  return std::max(Batches(Lacking(kind.Product), kind.Product) - FedAnimals(kind),
                  Asked(FarmQuestType::Feed, kind.Animal));
}

int FarmPlan::FeedToGrind(const Livestock& kind) const {
  // One portion is reckoned for each animal. With 3 to feed and 1 portion stored, 2 are lacking,
  // and the feed already in the mill's slots is then taken off. Zero or less means that nothing
  // need be ground.
  int lacking = std::max(AnimalsToFeed(kind) - kind.Feed->QtdeStored(), Asked(FarmQuestType::Produces, kind.Feed));
  for (const FarmWindmillFeedSlot* slot : Farm::instance->FarmWindmill->Slots) {
    if (slot->CurrentItem == kind.Feed) lacking -= kind.Feed->Produces;
  }
  return lacking;
}

const StoreItem* FarmPlan::Surplus() const {
  const StoreItem* most = nullptr;
  int mostSpare = 0;
  for (const StoreItem& good : Main::main->StoreItems->ListStoreItem) {
    if (good.Water == 0 || good.LevelUnlock > PlayerData().XPLevel) continue;
    const int spare = good.QtdeStored() - (demand_.contains(&good) ? demand_.at(&good) : 0);
    // Starting from 0, only a real surplus counts, and on a tie the entry that comes first in the
    // catalogue stays.
    if (spare <= mostSpare) continue;
    most = &good;
    mostSpare = spare;
  }
  return most;
}

}  // namespace game
