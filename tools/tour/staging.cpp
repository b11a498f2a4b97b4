/*
 * Builds a saved game of a chosen level by writing straight into the player's record. StageGame
 * puts in a new player, sets level and money, and then fills in the story, the farm, the quests
 * and the orders to match. The farm comes from a fixed plan of rows, filtered by what the level
 * has unlocked. StageGame ends with the game at the main menu, so a caller can still change the
 * record before it goes to the farm.
 */
#include "tour/staging.h"

#include <algorithm>

#include "core/main.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "progression/quest_schedule.h"
#include "scenes/farm/farm_layout.h"

namespace game::tour {
namespace {

using enum FarmItemStatus;

// Count things of one entry, the first at Cell and the others a Step apart.
struct Row {
  // Looked up in the store by this name and used at once, so it has to be one the store knows.
  const char* Entry;
  Vec2 Cell;
  int Count = 1;
  // The bee_hive row starts at {20, 76} with a step of {7, -7}, so its three stand at {20, 76},
  // {27, 69} and {34, 62}.
  Vec2 Step{8, 0};
};

// clang-format off
constexpr Row kFarmPlan[] = {
    {"tomato", {70, 92}, 3},               {"corn", {70, 83}, 3},                 {"carrot", {66, 74}, 2},
    {"eggplant", {66, 65}, 2},             {"onion", {66, 56}, 2},                {"strawberry", {85, 60}, 3},
    {"garlic", {85, 51}, 3},               {"beet", {66, 47}, 2},                 {"pumpkin", {85, 42}, 3},
    {"blueberry", {85, 34}, 2},            {"grape", {68, 38}, 2},                {"chamomile", {47, 65}, 2},
    {"violet", {47, 56}, 2},               {"sunflower", {47, 47}, 2},            {"chrysanthemum", {47, 38}, 2},
    {"orange", {104, 122}, 2},             {"apple", {94, 132}, 3},               {"cherry", {110, 146}, 3},
    {"banana", {64, 132}, 3},              {"fig", {38, 128}, 2},                 {"lemon", {76, 146}, 3},
    {"coconut", {46, 144}, 3},             {"chicken_coop", {111, 62}},           {"cow_pen", {128, 76}},
    {"pig_pen", {126, 58}},                {"sheep_pen", {142, 64}},              {"duck_lake", {142, 84}},
    {"bee_hive", {20, 76}, 3, {7, -7}},     {"mr_scarecrow", {66, 94}},            {"ms_scarecrow", {82, 70}},
    {"bench", {96, 107}},                  {"hay_bale", {114, 108}},              {"flower", {54, 99}, 3, {2, 0}},
    {"light_post", {118, 106}},            {"rocking_chair", {46, 108}},          {"bicycle_planter", {41, 107}},
    {"swing_bench", {32, 108}},            {"dog_house", {39, 116}},              {"tree_swing", {28, 126}},
    {"wheelbarrow_planter", {95, 72}},     {"bridge", {30, 84}},                  {"wishing_well", {114, 44}},
    {"cat_house", {33, 118}},              {"treehouse", {18, 116}},              {"gazebo", {126, 128}},
    {"waterfall", {144, 128}},             {"fountain", {144, 110}},              {"garden", {126, 115}},
    {"hedge", {20, 98}, 4, {4, 0}},        {"wooden_fence", {126, 54}, 4, {4, 0}},{"wooden_path", {96, 77}, 3, {0, 4}},
    {"stone_path", {109, 34}, 5, {0, 4}},  {"golden_path", {139, 107}, 5, {0, 4}},
};
// clang-format on

void LayOutFarm(PlayerSaveData& data) {
  // Taken in turn by index: a row of three that need water gets two ready ones and one still to be
  // watered.
  constexpr FarmItemStatus kGrowth[] = {Ready, Ready, NeedWater};
  data.FarmSave.FarmItems.clear();
  for (const Row& row : kFarmPlan) {
    const StoreItem& entry = *Main::main->StoreItems->GetStoreItem(row.Entry);
    // Reads the level from the record, so XPLevel has to be set before the farm is laid out. A
    // skipped row leaves no stock in storage either.
    if (entry.LevelUnlock > data.XPLevel) continue;
    for (int index = 0; index < row.Count; ++index) {
      const Vec2 cell = row.Cell + row.Step * static_cast<float>(index);
      // The plan is flat: a cell's y becomes the third coordinate, and the second stays 0.
      FarmItemSave item(row.Entry, {cell.x, 0, cell.y},
                        entry.Water > 0 ? kGrowth[index % std::size(kGrowth)] : NeedWater, 1, false);
      if (entry.ItemCategory == ItemCategory::Animal) {
        // A product that is ready would set off the lesson about it.
        item.QtdeAnimalsProducing = entry.Name == "chicken_coop" ? 0 : 1;
        // The two counts add up to three: 0 and 3 for the chicken_coop, 1 and 2 for the other
        // animals.
        item.QtdeAnimalsNotProducing = 3 - item.QtdeAnimalsProducing;
        item.HoneyProductionCompleted = index == 1;
      }
      data.FarmSave.FarmItems.push_back(item);
    }
    // Set once for the row, however many things it has. The remainder keeps the stock from 3 to 9:
    // an unlock level of 10 gives 3 + 3 = 6.
    if (entry.Produces > 0) data.StorageItem(entry.Name).qtde = 3 + entry.LevelUnlock % 7;
  }
}

}  // namespace

PlayerSaveData& StageGame(Walk& walk, int level) {
  walk.GoTo("mainmenu");
  Main::main->player() = Player("Vessa");
  PlayerSaveData& data = PlayerData();
  data.NeedShowIntro = data.ShowHelp = false;
  data.XPLevel = level;
  data.Gold = 135 * level;
  data.Diamonds = 3 * level;
  // Whole division, so levels 1 to 9 give farm level 1, 10 to 19 give 2, and 22 gives 3.
  data.FarmSave.FarmLevel = 1 + level / 10;
  // Tells the whole story. A route that wants an earlier point calls TellStoryUpTo again
  // afterwards.
  TellStoryUpTo(kStoryLines);
  LayOutFarm(data);
  for (int day = 1; day <= level; ++day) quest_schedule::Release(day);

  // Four orders for each level already passed, with five more unlocked beyond them: level 3 has 8
  // done and 13 unlocked, and level 1 has none done and 5 unlocked.
  const int ordersDone = 4 * (level - 1);
  Main::main->player().UnlockOrders(ordersDone + 5);
  for (int order = 1; order <= ordersDone; ++order) {
    data.OrderInfo(order).SetCompleted(true);
    data.OrderInfo(order).CollectedXP = true;
  }
  return data;
}

void TellStoryUpTo(int line) {
  auto& told = PlayerData().FarmDialogs;
  told = {"tutorialwater", "tutorialcrop"};
  if (line >= 17) told.emplace_back("farmTutorialFeedAnimal");
  if (line >= 19) told.emplace_back("farmTutorialCollectFeedAnimal");
  for (int earlier = 1; earlier <= line; ++earlier) told.push_back(fmt::format("dialog{}", earlier));
}

// Works through Farm::instance, so the farm has to be there first.
void LookAt(Vec2 cell, float zoom) {
  CameraZoom* camera = Farm::instance->CameraZoom;
  camera->Owner()->SetPosition(scenes::farm_layout::WorldAt(cell));
  camera->zoomDistance = zoom;
}

}  // namespace game::tour
