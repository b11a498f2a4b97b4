/*
 * Turns a fixed table of days into quests and gives them to the player as they fall due.
 * ReleaseDueDays decides which days are due, Release skips those that the player already has, and
 * QuestOfDay builds the rest from their rows. Nothing is remembered here: what has been released
 * is read from the player's saved quests, so the check can be repeated at any time.
 */
#include "progression/quest_schedule.h"

#include <algorithm>

#include "core/farm_quests.h"
#include "core/main.h"

namespace game::quest_schedule {

namespace {

using enum FarmQuestType;

struct Task {
  FarmQuestType Kind;
  int Target;
  const char* Entry;
};

// The vector means that the table is filled at program start and not at compile time, so
// QuestOfDay must not be called from another source file's static initialisers.
struct Day {
  int Experience;
  int Diamonds;
  std::vector<Task> Tasks;
};

// One row for each day. The texts are the terms "quest1" and up, numbered through all tasks in this order.
// clang-format off
const Day kDays[kLastDay] = {
  {10, 8, {{Water, 2, "tomato"}, {Harvest, 2, "tomato"}, {Order, 1, ""}}},
  {12, 10, {{Buy, 2, "corn"}, {Buy, 2, "orange"}, {Buy, 1, "mr_scarecrow"}, {Move, 1, "mr_scarecrow"}}},
  {14, 12, {{Buy, 3, "chicken"}, {Produces, 6, "chicken_feed"}, {Sell, 9, "item_egg"}, {Buy, 2, "carrot"}}},
  {18, 13, {{Buy, 2, "eggplant"}, {Buy, 2, "chamomile"}, {Sell, 90, "eggplant"}, {Buy, 5, "wooden_path"}}},
  {25, 14, {{Buy, 2, "apple"}, {Sell, 110, "apple"}, {Sell, 150, "onion"}, {Buy, 1, "ms_scarecrow"}}},
  {30, 15, {{Buy, 3, "cow"}, {Sell, 14, "item_milk"}, {Sell, 9, "item_egg"}, {Buy, 1, "bench"}}},
  {35, 16, {{Buy, 3, "violet"}, {Sell, 160, "onion"}, {Sell, 130, "violet"}, {Buy, 1, "hay_bale"}}},
  {40, 18, {{Buy, 2, "banana"}, {Sell, 150, "banana"}, {Buy, 6, "hedge"}, {Buy, 1, "flower"}}},
  {50, 20, {{Upgrade, 1, "farm"}, {Buy, 3, "pig"}, {Sell, 12, "item_bacon"}, {Buy, 1, "light_post"}}},
  {60, 22, {{Buy, 3, "strawberry"}, {Buy, 3, "fig"}, {Sell, 180, "strawberry"}, {Buy, 1, "rocking_chair"}}},
  {70, 24, {{Buy, 3, "sunflower"}, {Sell, 160, "sunflower"}, {Sell, 230, "garlic"}, {Buy, 6, "stone_path"}}},
  {80, 25, {{Buy, 3, "sheep"}, {Produces, 8, "sheep_feed"}, {Sell, 14, "item_wool"}, {Buy, 1, "bicycle_planter"}}},
  {85, 26, {{Buy, 3, "cherry"}, {Sell, 170, "cherry"}, {Sell, 9, "item_milk"}, {Buy, 1, "swing_bench"}}},
  {90, 27, {{Buy, 3, "beet"}, {Sell, 170, "beet"}, {Buy, 6, "wooden_fence"}, {Buy, 1, "dog_house"}}},
  {95, 28, {{Upgrade, 1, "farm"}, {Buy, 4, "bee_hive"}, {Sell, 14, "item_honey"}, {Buy, 1, "tree_swing"}}},
  {100, 30, {{Buy, 3, "chrysanthemum"}, {Water, 9, "chrysanthemum"}, {Sell, 160, "pumpkin"}, {Buy, 1, "wheelbarrow_planter"}}},
  {105, 32, {{Buy, 3, "lemon"}, {Sell, 140, "lemon"}, {Feed, 6, "chicken"}, {Buy, 1, "bridge"}}},
  {110, 34, {{Buy, 3, "blueberry"}, {Harvest, 9, "blueberry"}, {Water, 4, "cherry"}, {Buy, 1, "wishing_well"}}},
  {115, 35, {{Buy, 3, "grape"}, {Harvest, 9, "grape"}, {Buy, 4, "coconut"}, {Sell, 150, "coconut"}}},
  {120, 36, {{Buy, 3, "duck"}, {Sell, 15, "item_feather"}, {Harvest, 8, "eggplant"}, {Buy, 1, "cat_house"}}},
  {125, 38, {{Water, 6, "apple"}, {Harvest, 8, "pumpkin"}, {Buy, 8, "golden_path"}, {Buy, 1, "treehouse"}}},
  {130, 38, {{Feed, 8, "cow"}, {Harvest, 6, "sunflower"}, {Buy, 1, "gazebo"}, {Buy, 1, "waterfall"}}},
  {140, 40, {{Water, 9, "apple"}, {Harvest, 10, "pumpkin"}, {Buy, 1, "fountain"}, {Buy, 1, "garden"}}},
};
// clang-format on

// The last day shares the highest level with the one before it.
constexpr int kHighestLevel = 22;

}  // namespace

// The day must lie between 1 and kLastDay, as it indexes the table unchecked.
FarmQuest QuestOfDay(int day) {
  std::size_t number = 0;
  // Text numbers run on across days. Day 1 has three tasks, so day 2 starts from 3 and its four
  // tasks take "quest4" to "quest7". Adding or removing a task therefore shifts the text of all
  // that follow it.
  for (int earlier = 1; earlier < day; ++earlier) number += kDays[earlier - 1].Tasks.size();

  const Day& row = kDays[day - 1];
  FarmQuest quest;
  quest.Day = day;
  quest.XPBonus = row.Experience;
  quest.DiamondBonus = row.Diamonds;
  for (const Task& task : row.Tasks) {
    quest.FarmQuestItems.emplace_back(task.Kind, task.Target, "quest" + std::to_string(++number), task.Entry);
  }
  return quest;
}

void Release(int day) {
  FarmQuests& quests = PlayerData().FarmQuests;
  // The test keeps progress on a day already given from being joined by a second, fresh copy.
  if (!quests.Exists(day)) quests.AddQuest(QuestOfDay(day));
}

void ReleaseDueDays() {
  if (PlayerData().FarmQuests.Completed(1)) Release(2);
  // Goes through all days and not just the one for the current level, so that days passed over are
  // caught up: a player at level 5 gets 3, 4 and 5. At level 22 both 22 and 23 come due, because
  // min(23, 22) is 22.
  for (int day = 3; day <= kLastDay; ++day) {
    if (PlayerData().XPLevel >= std::min(day, kHighestLevel)) Release(day);
  }
}

}  // namespace game::quest_schedule
