/*
 * Turns a FarmPlan and the present state of the farm into the next chore, without carrying it out.
 * The public functions each look for one sort of work and return the first chore that fits, or
 * nothing, so the caller sets the priority by the order in which it asks. A chore is a name with a
 * function that acts through the Session later and reports whether it worked, mostly by looking at
 * the farm again.
 */
#include "autoplay/farm_chores.h"

#include <algorithm>

#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/farm_windmill.h"
#include "economy/farm_windmill_feed_slot.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/store_items.h"
#include "platform/picking/rect_grid.h"
#include "player/farm_hand.h"
#include "player/farm_trade.h"
#include "player/farm_work.h"
#include "progression/farm_tutorial.h"

namespace game::farm_chores {
namespace {

using Items = std::vector<FarmItem*>;

const auto& Catalogue() { return Main::main->StoreItems->ListStoreItem; }

bool HasRoomFor(const StoreItem* good) { return Farm::instance->BarnSilo->IsThereEnoughSpace(good->Produces); }

// An entry that takes no water is not a plant that grows in plots, so it yields an empty list
// whatever its status.
Items Plots(const StoreItem& plant, FarmItemStatus status) {
  if (plant.Water == 0) return {};
  Items plots = farm_hand::ItemsNamed(plant.Name);
  std::erase_if(plots, [status](const FarmItem* plot) { return plot->FarmItemStatus != status; });
  return plots;
}

// Until the line about the first harvest, the story keeps the tomatoes in the ground and asks for every plot of them
// to be watered.
bool IsHeldBackByTheStory(const StoreItem& plant) {
  // Applies to both sides: Gathering leaves ripe tomatoes alone, and PlotsToWater ignores the
  // plan's limit.
  return plant.Name == "tomato" && !FarmTutorial::AlreadyShowed("dialog5");
}

Items PlotsToWater(const FarmPlan& plan, const StoreItem& plant) {
  if (IsHeldBackByTheStory(plant)) return Plots(plant, FarmItemStatus::NeedWater);
  Items plots = Plots(plant, FarmItemStatus::NeedWater);
  // The plan sets an upper limit: of 5 dry plots with 3 wanted the first 3 remain, while 2 dry
  // plots with 6 wanted both stay.
  if (!plots.empty()) plots.resize(std::min(plots.size(), static_cast<std::size_t>(plan.PlotsToWater(&plant))));
  return plots;
}

// Done when the first plot's status has changed.
Chore TendPlots(const std::string& verb, const Items& plots) {
  // Needs at least one plot, as the first is read at once for the name; the callers check for
  // that. The list is copied into the chore, which runs later.
  return {verb + " " + plots.front()->StoreItem->Name, [plots](Session& session) {
            const FarmItemStatus before = plots.front()->FarmItemStatus;
            farm_hand::Deselect(session);
            return Tend(session, plots) && plots.front()->FarmItemStatus != before;
          }};
}

// Feeds the hungry animals of a kind, or else collects from those that are ready.
std::optional<Chore> TendAnimals(const Livestock& kind, bool feeding) {
  const std::string name = (feeding ? "feed " : "collect from ") + kind.Animal->Name;
  for (FarmItemBase* producer : Farm::instance->FarmItems) {
    if (auto* hive = dynamic_cast<FarmItemBeeHive*>(producer); hive && hive->StoreItemProduces == kind.Product) {
      // An idle hive whose honey is finished is due for collecting, and one without finished honey
      // is due for feeding.
      const auto due = [=] { return !hive->ProducingHoney && hive->ProductionCompleted != feeding; };
      if (!due()) continue;
      return Chore{name, [=](Session& session) {
                     farm_hand::Deselect(session);
                     Tend(session, Items{hive->FarmItem});
                     // The outcome is judged by the hive's state and not by what Tend returns.
                     return !due();
                   }};
    }
    const auto* pen = dynamic_cast<FarmItemAnimalPen*>(producer);
    if (!pen || pen->StoreItemProduces != kind.Product) continue;
    for (const FarmAnimal* animal : pen->AnimalsList) {
      // A pen's list keeps the place of an animal that has gone.
      if (!animal) continue;
      const auto due = [=] { return animal->IsLive() && (feeding ? animal->Hungry : animal->ProductionCompleted); };
      // Covers a single animal; the next one that is due gets a chore of its own when the farm is
      // looked at again.
      if (due()) return Chore{name, [=](Session& session) { return Tend(session, animal) && !due(); }};
    }
  }
  return std::nullopt;
}

// Each kind of thing has its own part of the farm, so that nothing tall stands before the fields. It is a grid
// position.
Vec3 DistrictOf(const StoreItem& entry) {
  switch (entry.ItemCategory) {
    case ItemCategory::Crop: return {78, 0, 66};
    case ItemCategory::Flower: return {50, 0, 56};
    case ItemCategory::Tree: return {118, 0, 70};
    case ItemCategory::Animal: return {50, 0, 122};
    default: return {122, 0, 124};
  }
}

bool Buy(Session& session, const StoreItem& entry) {
  // An animal goes into its pen and needs no position. Anything else is put by the last one of its
  // name, or in its district if it is the first. Only the district is in grid units and has to be
  // converted.
  if (entry.StoreItemGoesInto) return BuyAnimal(session, entry.Name);
  const Items others = farm_hand::ItemsNamed(entry.Name);
  return BuyItem(session, entry.Name,
                 others.empty() ? Farm::instance->RectGrid->GridToWorld(DistrictOf(entry))
                                : others.back()->CenterPosition()) != nullptr;
}

// Needs the story's leave, the feed unlocked, room in the barn for the result and a free slot at
// the mill.
bool CanGrind(const StoreItem* feed) {
  // The story sends the player to the mill when the first feed has run out.
  return FarmTutorial::AlreadyShowed("dialog20") && feed->IsUnlockedByFarmUpgrade() && HasRoomFor(feed) &&
         std::ranges::any_of(Farm::instance->FarmWindmill->Slots, &FarmWindmillFeedSlot::IsFree);
}

// Gives nothing when the plan can spare nothing, and then the ripe goods have to wait.
std::optional<Chore> MakeRoom(const FarmPlan& plan) {
  const StoreItem* good = plan.Surplus();
  if (!good) return std::nullopt;
  return Chore{"throw away " + good->Name, [good](Session& session) {
                 farm_hand::Deselect(session);
                 return ThrowAway(session, good->Name, 0.6f);
               }};
}

}  // namespace

std::optional<Chore> Gathering(const FarmPlan& plan) {
  for (const StoreItem& plant : Catalogue()) {
    const Items ripe = Plots(plant, FarmItemStatus::Ready);
    // The first ripe crop decides. If the barn has no room for it, the answer is to make room, or
    // nothing at all, and the search does not go on to other crops or animals.
    if (!ripe.empty() && !IsHeldBackByTheStory(plant))
      return HasRoomFor(&plant) ? TendPlots("harvest", ripe) : MakeRoom(plan);
  }
  for (const Livestock& kind : AllLivestock()) {
    if (auto chore = TendAnimals(kind, false)) return HasRoomFor(kind.Product) ? chore : MakeRoom(plan);
  }
  return std::nullopt;
}

std::optional<Chore> Building(const FarmPlan& plan) {
  // The entry is a pointer, which the chore keeps until it runs.
  if (const StoreItem* entry = plan.NextPurchase())
    return Chore{"buy " + entry->Name, [entry](Session& session) { return Buy(session, *entry); }};
  if (plan.WantsUpgrade()) return Chore{"upgrade the farm", UpgradeFarm};
  for (const StoreItem& entry : Catalogue()) {
    if (FarmPlan::Asked(FarmQuestType::Move, &entry) == 0) continue;
    // Returns in its first round, so one item is moved per chore; the loop also copes with an
    // empty list.
    for (const FarmItem* item : farm_hand::ItemsNamed(entry.Name))
      return Chore{"move " + entry.Name, [item](Session& session) { return MoveItem(session, item); }};
  }
  return std::nullopt;
}

std::optional<Chore> Tending(const FarmPlan& plan) {
  for (const Livestock& kind : AllLivestock()) {
    const StoreItem* feed = kind.Feed;
    // With animals to feed but no feed in store, this is passed over and grinding is tried for the
    // same kind.
    if (plan.AnimalsToFeed(kind) > 0 && feed->QtdeStored() > 0) {
      if (auto chore = TendAnimals(kind, true)) return chore;
    }
    if (plan.FeedToGrind(kind) > 0 && CanGrind(feed))
      return Chore{"grind " + feed->Name, [feed](Session& session) { return MakeFeed(session, feed->Name); }};
  }
  for (const StoreItem& plant : Catalogue()) {
    const Items dry = PlotsToWater(plan, plant);
    // Compares the store with the plant's need once, however many plots are dry. That suits
    // TendPlots, which counts as done when the first plot has changed.
    if (!dry.empty() && plant.Water <= PlayerData().FarmSave.Water) return TendPlots("water", dry);
  }
  return std::nullopt;
}

bool NeedsWater(const FarmPlan& plan) {
  // True when a plant that the plan wants watered needs more than is stored: with 3 in store, a
  // dry plant that takes 5 sends the player for water, and one that takes 3 does not.
  return std::ranges::any_of(Catalogue(), [&plan](const StoreItem& plant) {
    return plant.Water > PlayerData().FarmSave.Water && !PlotsToWater(plan, plant).empty();
  });
}

}  // namespace game::farm_chores
