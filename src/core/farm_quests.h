#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace game {

class StoreItem;

enum class FarmQuestType { Buy, Harvest, Order, Move, Water, Produces, Sell, Upgrade, Feed };

// One task of a quest.
struct FarmQuestItem {
  FarmQuestType QuestType = FarmQuestType::Buy;
  // The catalogue name of what it counts.
  std::string StoreItem;
  // The term of its text.
  std::string Tag;
  // The target; for an order task, the order's number.
  int Qtde = 1;
  int QtdeCompleted = 0;
  bool Completed = false;

  FarmQuestItem() = default;
  FarmQuestItem(FarmQuestType questType, int qtde, std::string tag, std::string storeItem)
      : QuestType(questType), StoreItem(std::move(storeItem)), Tag(std::move(tag)), Qtde(qtde) {}

  void Fields(Archive& a);
};

// One day of the quest book.
struct FarmQuest {
  int Day = -1;
  bool Completed = false;
  bool Claimed = false;
  int XPBonus = 10;
  int DiamondBonus = 3;
  std::vector<FarmQuestItem> FarmQuestItems;

  // Completes it, once, when no task is open.
  void CheckCompleted();

  void Fields(Archive& a);
};

// The player's quests, and the counters that the farm's actions report to.
struct FarmQuests {
  std::deque<FarmQuest> Quests;

  void AddQuest(FarmQuest quest);
  bool Exists(int day) const;
  bool Completed(int day) const;
  bool Claimed(int day) const;
  bool AllClaimed() const;

  // A count goes to one task only, of the earliest open quest that can use it.
  void BoughtItem(const std::string& storeItem);
  void MovedItem(const std::string& storeItem);
  void HarvestItem(const std::string& storeItem);
  void WateredItem(const std::string& storeItem);
  void ProductedItem(const StoreItem& storeItem);
  void UpgradeFarm();
  void SellItem(const std::string& storeItem, int qtde);
  void OrderCompleted(int order);
  void FeedAnimal(const std::string& name);

  void Fields(Archive& a);
};

}  // namespace game
