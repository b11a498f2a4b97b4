#pragma once

#include <gtest/gtest.h>

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/grid_snap.h"
#include "farm/store_items.h"
#include "platform/storage/json_record.h"
#include "player/farm_hand.h"

namespace game {

// A farm with the story told, money to spend, and just the items that a test names.
class LaidOutFarm : public testing::Test {
 public:
  static constexpr int kGold = 10000;

  static FarmItemSave Saved(std::string entry, int col, int row, bool flipped = false) {
    return {std::move(entry), Vec3(col, 0, row), FarmItemStatus::NeedWater, 0, flipped};
  }

  // Also for a test with a session of its own.
  static void Enter(Session& session, std::deque<FarmItemSave> items) {
    session.GoTo("mainmenu");
    PlayerSaveData& data = PlayerData();
    data.Gold = kGold;
    data.XPLevel = 22;
    data.ShowHelp = false;
    data.FarmDialogs = {"tutorialwater", "tutorialcrop", "farmTutorialFeedAnimal", "farmTutorialCollectFeedAnimal"};
    for (int line = 1; line <= 37; ++line) data.FarmDialogs.push_back("dialog" + std::to_string(line));
    data.FarmSave.FarmItems = std::move(items);
    session.GoTo("farm");
    session.Wait(1);
  }

 protected:
  void Enter(std::deque<FarmItemSave> items) { Enter(session, std::move(items)); }
  void TearDown() override { EXPECT_EQ(session.Errors(), 0); }

  static FarmGrid& Grid() { return *Farm::instance->FarmGrid; }
  static FarmItem* Item(std::string_view entry, int index = 0) { return farm_hand::ItemsNamed(entry).at(index); }
  static std::pair<int, int> PlaceOf(const FarmItem* item) {
    return {item->GridSnap->GridIntPos.x, item->GridSnap->GridIntPos.z};
  }

  static int OccupiedCells() {
    int count = 0;
    for (int col = 1; col <= Grid().Cols; ++col) {
      for (int row = 1; row <= Grid().Rows; ++row) count += Grid().GetCell(col, row)->Occupied ? 1 : 0;
    }
    return count;
  }

  // The items as a save written now holds them.
  static std::string SavedItems() {
    Main::main->SaveNow();
    return Written(PlayerData().FarmSave.FarmItems);
  }
  static std::string Written(const std::deque<FarmItemSave>& items) {
    std::string text;
    for (const FarmItemSave& item : items) text += ToJson(item) + "\n";
    return text;
  }

  // Selects the item and presses a button of its menu.
  void Choose(const FarmItem* item, std::string_view button) {
    farm_hand::TapItem(session, item);
    session.Tap(button);
    session.Wait(1.1f);
  }
  // Clicks the lifted item down at a grid position.
  void PutDown(int col, int row) {
    const Footprint cells = Grid().DraggingFarmItem->GridSnap->Cells();
    session.Tap(farm_hand::PointToPlace(Vec3(col, 0, row), Vec2(cells.Cols, cells.Rows)));
    session.Wait(1.1f);
  }

  Session session;
};

}  // namespace game
