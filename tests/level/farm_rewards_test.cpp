/*
 * Checks when rewards reach the player's balances compared with their flight across the screen.
 * Tests spawn rewards directly, compare the player's data at once or after a wait, and in one case
 * restart the game, so that only what was saved counts.
 */
#include "economy/barn_silo.h"
#include "farm/store_items.h"
#include "level/coin_use.h"
#include "level/collect_item.h"
#include "level/collect_water.h"
#include "level/diamond_bonus.h"
#include "level/diamond_use.h"
#include "level/xp_bonus.h"
#include "played_level.h"

namespace game {
namespace {

using FarmRewards = PlayedLevel;

TEST_F(FarmRewards, AHarvestIsCreditedExactlyOnceHoweverItsFlightEnds) {
  for (const std::string_view ending : {"landing", "menu", "quit"}) {
    const StoreItem* tomato = Main::main->StoreItems->GetStoreItem("tomato");
    // Taken anew in each round, because the credits of earlier endings stay in the save.
    const int stored = PlayerData().StorageTotalItems();
    const int expected = stored + tomato->Produces;
    const int xp = PlayerData().XP;
    CollectItem::Spawn(tomato, Farm::instance->WaterWell, 3, 0.4f);
    Game.Wait(1.2f);
    // After 1.2 s the harvest is still in flight and nothing is credited yet.
    EXPECT_EQ(PlayerData().StorageTotalItems(), stored);
    EXPECT_EQ(PlayerData().XP, xp);
    if (ending == "menu") Farm::instance->MainMenu();
    // Quitting skips this wait, so the restart catches the harvest in flight.
    if (ending != "quit") Game.Wait(5);
    if (ending == "landing") {
      EXPECT_EQ(Farm::instance->BarnSilo->CollectingItemsAnimating, 0);
    }
    Game.Restart();
    Game.GoTo("farm");
    EXPECT_EQ(PlayerData().StorageTotalItems(), expected) << ending;
    EXPECT_EQ(PlayerData().XP, xp + 3) << ending;
  }
}

TEST_F(FarmRewards, OnlyTheBookPaysExperienceAtTheHighestLevel) {
  PlayerData().XPLevel = 22;
  XPBonus::Spawn({0, 0, 0}, 5);
  XPBonus::SpawnBook({0, 0, 0}, 7);
  Game.Wait(4);
  // The plain bonus of 5 is dropped, and the 7 from the book are paid.
  EXPECT_EQ(PlayerData().XP, 7);
}

TEST_F(FarmRewards, BalancesChangeAtOnceAndWaterWhenItLands) {
  PlayerData().FarmSave.Water = 2;
  CollectWater::Spawn(Farm::instance->WaterWell);
  CoinUse::SpawnFarmCoinBonus(40, {0, 0, 0});
  CoinUse::SpawnFarm(15, {0, 0, 0});
  DiamondBonus::SpawnBook({0, 0, 0}, 5);
  DiamondBonus::SpawnShop({0, 0, 0}, 3);
  DiamondUse::SpawnFarm(1, {0, 0, 0});
  // Read before any frame has run: 40 less 15 coins, and below it 5 plus 3 less 1 diamonds.
  EXPECT_EQ(PlayerData().Gold, 25);
  EXPECT_EQ(PlayerData().Diamonds, 7);
  EXPECT_EQ(PlayerData().FarmSave.Water, 2);
  Game.Wait(2.5f);
  EXPECT_EQ(DiamondBonus::DiamondsAnimating, 5);
  EXPECT_EQ(PlayerData().FarmSave.Water, 3);
}

TEST_F(FarmRewards, ADiamondThatGoesWithTheFarmIsNoLongerAwaited) {
  Farm::instance->MainMenu();
  // Spawned after leaving was requested, so the farm goes before the diamond can land. The count
  // of awaited diamonds must still return to zero.
  DiamondBonus::SpawnFarm({0, 0, 0}, 5);
  Game.Wait(5);
  EXPECT_EQ(DiamondBonus::DiamondsAnimating, 0);
}

}  // namespace
}  // namespace game
