/*
 * Counts what the player does on the farm towards the quests. Each event method gives Count a kind
 * of task, an amount and a test for the task; Count credits one open task and has its quest check
 * whether it is finished. Added and finished quests raise two counters in the player's record,
 * which the farm's badge adds up. Lookups go by the quest's day.
 */
#include "core/farm_quests.h"

#include <algorithm>

#include "core/main.h"
#include "farm/store_item.h"

namespace game {

namespace {

// The earliest quest with a fitting open task takes the whole increment, and nothing carries over:
// selling 10 against a task for 4 leaves it at 10, and a later quest for the same item gets none.
template <typename Matches>
void Count(std::deque<FarmQuest>& quests, FarmQuestType kind, int increment, Matches matches) {
  for (FarmQuest& quest : quests) {
    if (quest.Completed) continue;
    for (FarmQuestItem& task : quest.FarmQuestItems) {
      if (task.Completed || task.QuestType != kind || !matches(task)) continue;
      task.QtdeCompleted += increment;
      // An order task keeps the order's number in Qtde, not an amount. For order 7 the count would
      // be 1 against 7, so a single match completes it.
      task.Completed = kind == FarmQuestType::Order || task.QtdeCompleted >= task.Qtde;
      quest.CheckCompleted();
      return;
    }
  }
}

// The test refers to the name without copying it, so it must be used while the caller's string
// lives, as within one Count call.
auto Named(const std::string& name) {
  return [&name](const FarmQuestItem& task) { return task.StoreItem == name; };
}

}  // namespace

void FarmQuest::CheckCompleted() {
  // Completed stays set, so a quest is added to the claim counter once, however often this is
  // called.
  if (Completed || !std::ranges::all_of(FarmQuestItems, &FarmQuestItem::Completed)) return;
  Completed = true;
  ++PlayerData().NewQuestsToClaim;
}

void FarmQuests::AddQuest(FarmQuest quest) {
  Quests.push_back(std::move(quest));
  ++PlayerData().NewQuests;
}

bool FarmQuests::Exists(int day) const {
  return std::ranges::any_of(Quests, [day](const FarmQuest& quest) { return quest.Day == day; });
}

bool FarmQuests::Completed(int day) const {
  return std::ranges::any_of(Quests, [day](const FarmQuest& quest) { return quest.Day == day && quest.Completed; });
}

bool FarmQuests::Claimed(int day) const {
  return std::ranges::any_of(Quests, [day](const FarmQuest& quest) { return quest.Day == day && quest.Claimed; });
}

// Also true when there are no quests.
bool FarmQuests::AllClaimed() const { return std::ranges::all_of(Quests, &FarmQuest::Claimed); }

void FarmQuests::BoughtItem(const std::string& storeItem) { Count(Quests, FarmQuestType::Buy, 1, Named(storeItem)); }

void FarmQuests::MovedItem(const std::string& storeItem) { Count(Quests, FarmQuestType::Move, 1, Named(storeItem)); }

void FarmQuests::HarvestItem(const std::string& storeItem) {
  Count(Quests, FarmQuestType::Harvest, 1, Named(storeItem));
}

void FarmQuests::WateredItem(const std::string& storeItem) { Count(Quests, FarmQuestType::Water, 1, Named(storeItem)); }

void FarmQuests::ProductedItem(const StoreItem& storeItem) {
  // One production counts for as many pieces as the item yields, so with Produces at 3 the task
  // moves by 3.
  Count(Quests, FarmQuestType::Produces, storeItem.Produces, Named(storeItem.Name));
}

void FarmQuests::UpgradeFarm() {
  // An upgrade has no item to compare, so the first open upgrade task takes it.
  Count(Quests, FarmQuestType::Upgrade, 1, [](const FarmQuestItem&) { return true; });
}

void FarmQuests::SellItem(const std::string& storeItem, int qtde) {
  Count(Quests, FarmQuestType::Sell, qtde, Named(storeItem));
}

void FarmQuests::OrderCompleted(int order) {
  Count(Quests, FarmQuestType::Order, 1, [order](const FarmQuestItem& task) { return task.Qtde == order; });
}

void FarmQuests::FeedAnimal(const std::string& name) { Count(Quests, FarmQuestType::Feed, 1, Named(name)); }

}  // namespace game
