/*
 * Holds the loaded catalogue and the level files against the plan in content.h: unlock levels,
 * plants, animals, quests and orders. The fixture loads StoreItems for each test. Quest days are
 * matched to player levels one to one up to kTopLevel, and orders are tied to levels through
 * PaceOf, so a change to that table shifts what several of these tests demand.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "core/farm_quests.h"
#include "progression/quest_schedule.h"
#include "progression/xp_bar.h"

namespace game::content {
namespace {

using enum ItemCategory;

class Catalogue : public testing::Test {
 protected:
  const std::shared_ptr<StoreItems> catalogue = StoreItems::Load();
};

TEST_F(Catalogue, UnlocksEachEntryAtItsLevel) {
  std::map<std::string, int> levels;
  for (int level = 1; level <= kTopLevel; ++level) {
    for (const std::string& name : PaceOf(level).Unlocks) levels[name] = level;
  }
  for (const StoreItem& entry : catalogue->ListStoreItem) {
    SCOPED_TRACE(entry.Name);
    // Goods and feeds are not for sale, and would appear at level-ups.
    const bool listed = levels.contains(entry.Name);
    EXPECT_EQ(entry.Price > 0, listed);
    EXPECT_EQ(entry.LevelUnlock, listed ? levels[entry.Name] : 1);
    // Names found are struck off, so what remains at the end is planned but absent from the
    // catalogue.
    levels.erase(entry.Name);
  }
  EXPECT_EQ(levels, decltype(levels){});
}

TEST_F(Catalogue, PlantsAreQuickAndCheapToWater) {
  const Names trees{"orange", "apple", "banana", "fig", "cherry", "lemon", "coconut"};
  const Names flowers{"chamomile", "violet", "sunflower", "chrysanthemum"};
  for (const StoreItem& entry : catalogue->ListStoreItem) {
    SCOPED_TRACE(entry.Name);
    EXPECT_EQ(entry.ItemCategory == Tree, trees.contains(entry.Name));
    EXPECT_EQ(entry.ItemCategory == Flower, flowers.contains(entry.Name));
    EXPECT_EQ(entry.CanSpeedUp, IsPlant(entry));
    EXPECT_TRUE(entry.Time > 0 && entry.Time <= 300);
    if (IsPlant(entry) || entry.Price == 0) {
      EXPECT_TRUE(entry.ItemSprite && entry.ItemSprite->Name == entry.Name);
    }
    if (!IsPlant(entry)) continue;
    // The well gives no level while it holds 8, so no plant may take more.
    EXPECT_TRUE(entry.Water >= 1 && entry.Water <= (entry.Name == "tomato" ? 1 : 8));
    EXPECT_GT(entry.Produces, 0);
    EXPECT_TRUE(FindSprite("tk_" + entry.Name));
  }
}

TEST_F(Catalogue, EveryAnimalCanBeHousedAndFedWhenItUnlocks) {
  for (const auto& [good, animal, feed] : kHusbandry) {
    SCOPED_TRACE(animal);
    const StoreItem* keeper = catalogue->GetStoreItem(animal);
    ASSERT_TRUE(keeper && catalogue->GetStoreItem(good) && catalogue->GetStoreItem(feed));
    // The cow unlocks at level 6, where the farm is at level 1, so its feed must be available
    // there; the duck, at level 20, may need farm level 3.
    EXPECT_LE(catalogue->GetStoreItem(feed)->RequiresFarmLevel, FarmLevelAt(keeper->LevelUnlock));
    if (const StoreItem* pen = keeper->StoreItemGoesInto) {
      // Allows three animals to a pen at each farm level: where 2 pens may be bought, at most 6
      // animals.
      EXPECT_LE(keeper->MaxStart, 3 * pen->MaxStart);
      EXPECT_LE(keeper->MaxUpgrade1, 3 * pen->MaxUpgrade1);
      EXPECT_LE(keeper->MaxUpgrade2, 3 * pen->MaxUpgrade2);
    }
  }
}

TEST_F(Catalogue, HasRoomForWhatTheQuestsBuy) {
  for (int day = 1; day <= quest_schedule::kLastDay; ++day) {
    // A day beyond 22 is treated as level 22, the last one that PaceOf knows.
    const int level = std::min(day, kTopLevel);
    for (const FarmQuestItem& task : quest_schedule::QuestOfDay(day).FarmQuestItems) {
      if (task.QuestType == FarmQuestType::Order || task.QuestType == FarmQuestType::Upgrade) continue;
      SCOPED_TRACE(task.Tag);
      const StoreItem* entry = catalogue->GetStoreItem(task.StoreItem);
      ASSERT_TRUE(entry);
      EXPECT_LE(entry->LevelUnlock, level);
      if (task.QuestType != FarmQuestType::Buy) continue;
      // On day 10 the farm is at level 2, so index 1, MaxUpgrade1, is the limit.
      EXPECT_LE(task.Qtde,
                (std::array{entry->MaxStart, entry->MaxUpgrade1, entry->MaxUpgrade2}.at(FarmLevelAt(level) - 1)));
    }
  }
}

TEST_F(Catalogue, OrdersAskOnlyForGoodsThatCanBeHadByThen) {
  const std::map<std::string, int> stock{{"banana", 40}, {"garlic", 70}, {"eggplant", 75}};
  std::map<std::string, int> takenFromStock;
  for (int order = 1; order <= kOrders; ++order) {
    for (const BoardObjective& goal : ReadLevel(order).Objetives.Orders) {
      std::string source = GoodOf(goal);
      for (const Husbandry& row : kHusbandry) {
        // An egg is traced to the chicken, since what matters is when its producer unlocks.
        if (source == row.Good) source = row.Animal;
      }
      const StoreItem* entry = catalogue->GetStoreItem(source);
      ASSERT_TRUE(entry) << "order " << order << " asks for " << source;
      // Banana unlocks at level 8, planned for order 34, so orders from 35 on may ask freely.
      // Those up to 34 must share the 40 in stock, and a good without stock may not be asked for
      // early.
      if (entry->LevelUnlock == 1 || PaceOf(entry->LevelUnlock).Order < order) continue;
      EXPECT_LE(takenFromStock[source] += goal.Qtde, stock.contains(source) ? stock.at(source) : 0)
          << "order " << order << " asks for " << source;
    }
  }
}

// A quest counts only the sales after its day's release.
TEST_F(Catalogue, LaterOrdersAddUpToEachQuestsSales) {
  std::vector<LevelFile> levels;
  for (int order = 1; order <= kOrders; ++order) levels.push_back(ReadLevel(order));
  // A sale counts for one task only, so the last day takes its share first.
  std::map<std::string, int> claimed;
  for (int day = kTopLevel; day >= 1; --day) {
    for (const FarmQuestItem& task : quest_schedule::QuestOfDay(day).FarmQuestItems) {
      if (task.QuestType != FarmQuestType::Sell) continue;
      int sold = 0;
      // Day 21 goes with order 96, so only orders 97 to 100 count for it.
      for (int order = PaceOf(day).Order + 1; order <= kOrders; ++order) {
        for (const BoardObjective& goal : levels[order - 1].Objetives.Orders)
          sold += GoodOf(goal) == task.StoreItem ? goal.Qtde : 0;
      }
      // The += claims this day's share while it compares. If later days have claimed 5 of a good
      // and this one needs 4, the orders after this day must ask for at least 9.
      EXPECT_GE(sold, claimed[task.StoreItem] += task.Qtde) << task.StoreItem << " on day " << day;
    }
  }
}

TEST_F(Catalogue, TheFirstHarvestsCoverTheFirstOrder) {
  const auto goals = ReadLevel(1).Objetives.Orders;
  ASSERT_EQ(goals.size(), 1u);
  const StoreItem& tomato = *catalogue->GetStoreItem("tomato");
  EXPECT_EQ(GoodOf(goals[0]), "tomato");
  EXPECT_LE(goals[0].Qtde, 2 * tomato.Produces);
  // The same two harvests must stay short of the first XP threshold.
  EXPECT_LT(2 * tomato.XPCollect, XPBar::XPConfig[0].XP);
}

}  // namespace
}  // namespace game::content
