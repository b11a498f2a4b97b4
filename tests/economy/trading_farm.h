#pragma once

#include <gtest/gtest.h>

#include "core/main.h"
#include "farm/farm.h"
#include "farm/store_items.h"
#include "player/farm_hand.h"
#include "player/farm_trade.h"

namespace game {

// A new game on the farm, with the story told and money to spend.
class TradingFarm : public testing::Test {
 protected:
  explicit TradingFarm(SessionOptions options = {}) : session(std::move(options)) {
    session.GoTo("mainmenu");
    Main::main->player() = Player("Tester");
    PlayerSaveData& data = PlayerData();
    data.NeedShowIntro = false;
    data.Gold = 10000;
    data.XPLevel = 22;
    data.FarmDialogs = {"tutorialwater", "tutorialcrop", "farmTutorialFeedAnimal", "farmTutorialCollectFeedAnimal"};
    for (int line = 1; line <= 37; ++line) data.FarmDialogs.push_back("dialog" + std::to_string(line));
    session.GoTo("farm");
    session.Wait(1);
  }
  ~TradingFarm() override { EXPECT_EQ(session.Errors(), 0); }

  static const StoreItem& Entry(std::string_view name) { return *Main::main->StoreItems->GetStoreItem(name); }
  // Tops the barn up with tomatoes, or empties it of them, until it holds that much.
  static void FillBarnTo(int total) {
    PlayerData().StorageItem("tomato").qtde += total - PlayerData().StorageTotalItems();
  }

  Session session;
};

}  // namespace game
