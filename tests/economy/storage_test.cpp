/*
 * Checks how full the barn may get, when its indicator slides in, and how the storage window
 * filters goods and throws them away. The tests set amounts straight in the player's data, act
 * through taps or the barn's own methods, and compare what is left.
 */
#include "economy/barn_silo.h"
#include "economy/farm_storage.h"
#include "economy/farm_storage_product_info.h"
#include "economy/trading_farm.h"

namespace game {
namespace {

using Storage = TradingFarm;

TEST_F(Storage, GoodsOnTheirWayTakeUpSpace) {
  // The room is the limit less all three amounts: at level 2, 800 - 780 - 5 - 10 leaves 5.
  const struct {
    int level, stored, flying, milling, room;
  } cases[] = {{1, 480, 0, 0, 20}, {1, 490, 5, 0, 5}, {2, 780, 5, 10, 5}, {3, 1200, 0, 0, 0}, {5, 100, 0, 0, 1900}};
  BarnSilo* silo = Farm::instance->BarnSilo;
  for (const auto& [level, stored, flying, milling, room] : cases) {
    PlayerData().FarmSave.FarmLevel = level;
    FillBarnTo(stored);
    silo->CollectingItemsAnimating = flying;
    silo->WindmillProducing = milling;
    EXPECT_TRUE(silo->IsThereEnoughSpace(room)) << stored;
    // One more than the room must fail, which makes the limit exact.
    EXPECT_FALSE(silo->IsThereEnoughSpace(room + 1)) << stored;
  }
}

TEST_F(Storage, TheIndicatorComesForFiveSecondsUnlessSwitchedOff) {
  BarnSilo* silo = Farm::instance->BarnSilo;
  silo->Show();
  session.Wait(4.9f);
  EXPECT_EQ(silo->Owner()->AnchoredPosition().x, BarnSilo::kInX);
  // This is 6.1 seconds after the call, which leaves time to slide out.
  session.Wait(1.2f);
  EXPECT_EQ(silo->Owner()->AnchoredPosition().x, BarnSilo::kOutX);

  session.Tap("btStorage");
  session.Tap("checkShowPopup");
  silo->Show();
  session.Wait(1);
  EXPECT_EQ(silo->Owner()->AnchoredPosition().x, BarnSilo::kOutX);
}

TEST_F(Storage, ATabShowsItsCategoryUntilItIsChosenAgain) {
  PlayerData().StorageItem("tomato").qtde = 3;
  PlayerData().StorageItem("item_egg").qtde = 2;
  PlayerData().StorageItem("item_wool").qtde = 0;
  session.Tap("btStorage");
  session.Tap("FarmStorage/tab_Crop");
  session.Tap("FarmStorage/tab_Animal");
  EXPECT_TRUE(session.Find("tile_item_egg"));
  EXPECT_FALSE(session.Find("tile_tomato"));
  // A second tap on the chosen tab lifts the filter, but goods with an amount of zero still get no
  // tile.
  session.Tap("FarmStorage/tab_Animal");
  EXPECT_TRUE(session.Find("tile_tomato"));
  EXPECT_FALSE(session.Find("tile_item_wool"));
}

TEST_F(Storage, ThrowsAwayTheChosenShareButAtLeastOneAndPaysNothing) {
  PlayerData().StorageItem("corn").qtde = 100;
  // Each share applies to what the step before left: half of 100 leaves 50, a share of zero still
  // takes one, and the whole leaves none.
  for (const auto& [share, left] : {std::pair{0.5f, 50}, {0.0f, 49}, {1.0f, 0}}) {
    EXPECT_TRUE(ThrowAway(session, "corn", share));
    EXPECT_EQ(Entry("corn").QtdeStored(), left);
  }
  EXPECT_EQ(PlayerData().Gold, 10000);
}

TEST_F(Storage, AConfirmationCountsOnceHoweverHastyThePlayer) {
  PlayerData().StorageItem("corn").qtde = 100;
  session.Tap("btStorage");
  session.Tap("tile_corn");
  session.Tap("btDelete");
  const int chosen = Farm::instance->FarmStorage->FarmStorageProductInfo->QtdeToDelete;
  // The point is taken once, so the later taps land there even if the box is already closing.
  const Vec2 yes = session.PointOf(session.Find("ProductBox/btYes"));
  for (int taps = 0; taps < 3; ++taps) session.Tap(yes);
  session.Key("Escape");
  session.Wait(2);
  EXPECT_EQ(Entry("corn").QtdeStored(), 100 - chosen);
}

}  // namespace
}  // namespace game
