/*
 * Gives the content tests one table of what each level unlocks and after which order, with helpers
 * that read the real data in the same terms. PaceOf and FarmLevelAt answer by player level,
 * kHusbandry joins a good to its producer and feed, and GoodOf turns a goal's sprite name into a
 * catalogue name. ReadLevel loads a shipped level or throws.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/level_file.h"
#include "farm/store_items.h"
#include "platform/base/assets.h"
#include "platform/render/sprite.h"

// The plan that the catalogue and the levels are held to.
namespace game::content {

using Names = std::set<std::string>;

inline constexpr int kOrders = 100;
inline constexpr int kWaterLevels = 20;
// Sizes the table in PaceOf: with a row too few it would still compile, and the last level would
// have no unlocks.
inline constexpr int kTopLevel = 22;

struct Pace {
  // The order that should bring the level in normal play.
  int Order;
  // These must match the catalogue's names exactly, since the tests use them as keys.
  std::vector<std::string> Unlocks;
};

inline const Pace& PaceOf(int level) {
  static const std::array<Pace, kTopLevel> kPace{{
      {0, {"tomato"}},
      {1, {"corn", "orange", "mr_scarecrow"}},
      {6, {"chicken_coop", "chicken", "carrot"}},
      {12, {"eggplant", "chamomile", "wooden_path"}},
      {17, {"apple", "onion", "ms_scarecrow"}},
      {23, {"cow_pen", "cow", "bench"}},
      {29, {"violet", "hay_bale"}},
      {34, {"banana", "hedge", "flower"}},
      {40, {"pig_pen", "pig", "light_post"}},
      {45, {"strawberry", "fig", "rocking_chair"}},
      {50, {"sunflower", "garlic", "stone_path"}},
      {55, {"sheep_pen", "sheep", "bicycle_planter"}},
      {59, {"cherry", "swing_bench"}},
      {64, {"beet", "wooden_fence", "dog_house"}},
      {69, {"bee_hive", "tree_swing"}},
      {73, {"chrysanthemum", "pumpkin", "wheelbarrow_planter"}},
      {78, {"lemon", "bridge"}},
      {83, {"blueberry", "wishing_well"}},
      {87, {"grape", "coconut"}},
      {92, {"duck_lake", "duck", "cat_house"}},
      {96, {"golden_path", "treehouse"}},
      {100, {"gazebo", "waterfall", "fountain", "garden"}},
  }};
  // Levels count from 1: level 3 reads index 2, whose order is 6. Level 0 or 23 throws
  // out_of_range.
  return kPace.at(level - 1);
}

// The quests of days 9 and 15 have the farm upgraded.
inline int FarmLevelAt(int level) { return level >= 15 ? 3 : level >= 9 ? 2 : 1; }

struct Husbandry {
  const char *Good, *Animal, *Feed;
};
inline constexpr Husbandry kHusbandry[] = {
    {"item_egg", "chicken", "chicken_feed"}, {"item_milk", "cow", "cow_feed"},
    {"item_bacon", "pig", "pig_feed"},       {"item_wool", "sheep", "sheep_feed"},
    {"item_honey", "bee_hive", "bee_feed"},  {"item_feather", "duck", "duck_feed"},
};

// Relies on the order of the enum: a category placed before Flower counts as a plant.
inline bool IsPlant(const StoreItem& entry) { return entry.ItemCategory <= ItemCategory::Flower; }

inline std::string GoodOf(const BoardObjective& goal) {
  // tk_tomato becomes tomato, while item_egg stays whole.
  return goal.spriteId.starts_with("tk_") ? goal.spriteId.substr(3) : goal.spriteId;
}

inline LevelFile ReadLevel(int number, bool water = false) {
  // Level 7 is levels/007.txt, and its water level is levels/007water.txt.
  const std::string path = fmt::format("levels/{:03}{}.txt", number, water ? "water" : "");
  LevelFile level;
  if (const Error error = level.Read(ReadAsset(path).value_or(""))) throw std::runtime_error(path + ": " + *error);
  return level;
}

}  // namespace game::content
