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
  const char* Entry;
  Vec2 Cell;
  int Count = 1;
  Vec2 Step{8, 0};
};

// clang-format off
constexpr Row kFarmPlan[] = {
    {"tomato", {70, 92}, 3},        {"corn", {62, 83}, 3},          {"carrot", {62, 74}, 2},
    {"eggplant", {62, 65}, 2},      {"onion", {62, 56}, 2},         {"strawberry", {80, 56}, 2},
    {"garlic", {98, 56}, 2},        {"beet", {62, 47}, 2},          {"pumpkin", {80, 47}, 2},
    {"blueberry", {98, 47}, 2},     {"grape", {62, 38}, 2},         {"chamomile", {44, 65}, 2},
    {"violet", {44, 56}, 2},        {"sunflower", {44, 47}, 2},     {"chrysanthemum", {44, 38}, 2},
    {"orange", {96, 110}, 2},       {"apple", {96, 120}, 3},        {"cherry", {96, 130}, 3},
    {"banana", {70, 130}, 3},       {"fig", {44, 130}, 3},          {"lemon", {96, 140}, 3},
    {"coconut", {70, 140}, 3},      {"chicken_coop", {106, 86}},    {"cow_pen", {128, 86}},
    {"pig_pen", {128, 71}},         {"sheep_pen", {128, 56}},       {"duck_lake", {128, 108}},
    {"bee_hive", {34, 56}, 3, {0, 8}},
    {"mr_scarecrow", {88, 86}},     {"ms_scarecrow", {79, 67}},     {"bench", {72, 107}},
    {"hay_bale", {114, 108}},       {"flower", {52, 106}, 3, {2, 0}}, {"light_post", {118, 106}},
    {"rocking_chair", {50, 110}},   {"bicycle_planter", {46, 107}}, {"swing_bench", {40, 108}},
    {"dog_house", {48, 116}},       {"tree_swing", {36, 118}},      {"wheelbarrow_planter", {96, 66}},
    {"bridge", {34, 84}},           {"wishing_well", {82, 38}},     {"cat_house", {42, 116}},
    {"treehouse", {24, 110}},       {"gazebo", {128, 126}},         {"waterfall", {142, 126}},
    {"fountain", {144, 108}},       {"garden", {144, 88}},          {"hedge", {24, 97}, 5, {4, 0}},
    {"wooden_fence", {128, 52}, 4, {4, 0}},                         {"wooden_path", {95, 78}, 3, {0, 4}},
    {"stone_path", {116, 46}, 5, {0, 4}},                           {"golden_path", {140, 106}, 4, {0, 4}},
};
// clang-format on

void LayOutFarm(PlayerSaveData& data) {
  constexpr FarmItemStatus kGrowth[] = {Ready, Status3, NeedWater};
  data.FarmSave.FarmItems.clear();
  for (const Row& row : kFarmPlan) {
    const StoreItem& entry = *Main::main->StoreItems->GetStoreItem(row.Entry);
    if (entry.LevelUnlock > data.XPLevel) continue;
    for (int index = 0; index < row.Count; ++index) {
      const Vec2 cell = row.Cell + row.Step * static_cast<float>(index);
      FarmItemSave item(row.Entry, {cell.x, 0, cell.y}, entry.Water > 0 ? kGrowth[index] : NeedWater, 1, false);
      if (entry.ItemCategory == ItemCategory::Animal) {
        item.QtdeAnimalsNotProducing = 1;
        item.QtdeAnimalsProducing = 2;
        item.HoneyProductionCompleted = index == 1;
      }
      data.FarmSave.FarmItems.push_back(item);
    }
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
  data.FarmSave.FarmLevel = 1 + level / 10;
  TellStoryUpTo(kStoryLines);
  LayOutFarm(data);
  for (int day = 1; day <= level; ++day) quest_schedule::Release(day);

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

void LookAt(Vec2 cell, float zoom) {
  CameraZoom* camera = Farm::instance->CameraZoom;
  camera->Owner()->SetPosition(scenes::farm_layout::WorldAt(cell));
  camera->zoomDistance = zoom;
}

}  // namespace game::tour
