/*
 * Buys farm levels through the upgrade window and checks the price, the needed player level and
 * the promised capacities. Each step starts from the farm level that the step before reached, so
 * their order matters.
 */
#include "economy/farm_storage.h"
#include "economy/farm_upgrade.h"
#include "economy/trading_farm.h"

namespace game {
namespace {

using Upgrade = TradingFarm;

TEST_F(Upgrade, EachBarnNeedsItsLevelAndItsPriceAndKeepsItsPromises) {
  const struct {
    int xpLevel, price;
    std::string_view barn;
  } steps[] = {{5, 1600, "barn_2"}, {9, 2500, "barn_3"}, {15, 4000, "barn_4"}};
  for (const auto& [xpLevel, price, barn] : steps) {
    // Copied before buying, since the current offer changes with the farm level.
    const FarmUpgrade::Offer offer = *FarmUpgrade::CurrentOffer();
    PlayerData().XPLevel = xpLevel - 1;
    PlayerData().Gold = price;
    EXPECT_FALSE(UpgradeFarm(session)) << barn;
    PlayerData().XPLevel = xpLevel;
    PlayerData().Gold = price - 1;
    EXPECT_FALSE(UpgradeFarm(session)) << barn;
    PlayerData().Gold = price;
    ASSERT_TRUE(UpgradeFarm(session)) << barn;
    EXPECT_EQ(PlayerData().Gold, 0);
    EXPECT_EQ(FarmStorage::StorageMaxItems(), offer.Storage);
    EXPECT_EQ(Main::main->player().MaxWater(), offer.Water);
    session.Wait(3);
    EXPECT_TRUE(session.Find(barn));
  }
  PlayerData().Gold = 10000;
  // There is gold enough, but no level is left to buy.
  EXPECT_FALSE(UpgradeFarm(session));
}

TEST_F(Upgrade, ADoubleClickBuysOneLevel) {
  OpenUpgrade(session);
  const Vec2 buy = session.PointOf(session.Find("FarmUpgrade/btBuy"));
  session.Tap(buy);
  // The 8400 left would pay for the next level, so only the guard against a second click prevents
  // it.
  session.Tap(buy);
  EXPECT_EQ(PlayerData().FarmSave.FarmLevel, 2);
  EXPECT_EQ(PlayerData().Gold, 10000 - 1600);
}

}  // namespace
}  // namespace game
