/*
 * Plays levels through the game's own interface and checks what a win, a replay, a restart, an
 * early exit or a failed load leaves in the player's data: gold, stored goods, the best number of
 * moves, water and days in a row. The tests set the board's state directly to bring about the end
 * they want, then tap the buttons that a player would. Where the saved game matters, the session
 * is restarted before the check.
 */
#include "board/board_tab.h"
#include "level/coin_bonus.h"
#include "level/form_level_completed.h"
#include "level/gold_nugget_found.h"
#include "level/level.h"
#include "level/level_goal.h"
#include "level/level_goals.h"
#include "level/objective_completed.h"
#include "level/objective_sprite_effect.h"
#include "played_level.h"

namespace game {
namespace {

using LevelFlow = PlayedLevel;

BoardTab* SomeCell() { return Board::board->BoardTabinColunaLinha(6, 5); }

// 50 coins at once, and 5 that land after 2.5 s.
void FindCoins() {
  CoinBonus::Spawn(50, {0, 0, 0});
  GoldNuggetFound::Spawn(SomeCell(), 5, 0);
}

TEST_F(LevelFlow, AWinKeepsItsCoinsAndTakesTheGoodsOnce) {
  PlayerData().Gold = 100;
  PlayerData().StorageItemCollected("tomato", 100);
  Start(1);
  const int ordered = Board::board->Objectives->Orders.front().Qtde;
  FindCoins();
  Game.Wait(3);
  Board::board->Statistics.Movements = 7;
  Win();
  Continue();
  // The goal's bonus and the gold tiles that were left come on top of what was found.
  const int earned = Board::board->Statistics.Gold;
  // The bonus gives 50 and a met goal pays 2 coins a piece, so an order of 10 pieces would give at
  // least 50 + 20 = 70.
  EXPECT_GE(earned, 50 + 2 * ordered);
  AwaitFarm();
  Game.Restart();
  Game.GoTo("mainmenu");

  // The nugget's 5 coins are not part of Statistics.Gold, so the total is the 100 held before,
  // plus 5, plus what the level counted.
  EXPECT_EQ(PlayerData().Gold, 105 + earned);
  // A new player's stock is the baseline. Of the 100 tomatoes added to it, the order must be taken
  // off once, also after the game is loaded again.
  EXPECT_EQ(PlayerData().StorageTotalItems(), Player("new").SaveData.StorageTotalItems() + 100 - ordered);
  EXPECT_EQ(PlayerData().OrderInfo(1).Movements, 7);
}

TEST_F(LevelFlow, AReplayTakesNoGoodsKeepsTheBestAndHidesTheLastIcons) {
  Level::ReplayingOrder = true;
  const int stored = PlayerData().StorageTotalItems();
  // The second win needs more moves than the first, so the record has to stay at 6.
  for (const int moves : {6, 9}) {
    Start(1);
    Board::board->Statistics.Movements = moves;
    Win();
    EXPECT_FALSE(LevelUI::instance->formLevelCompleted->Objectives[0]->Owner()->ActiveSelf());
    Continue();
    AwaitFarm();
  }
  EXPECT_EQ(PlayerData().OrderInfo(1).Movements, 6);
  EXPECT_EQ(PlayerData().StorageTotalItems(), stored);
}

TEST_F(LevelFlow, TheLastWaterLevelFillsTheWellPaysNothingAndWrapsRound) {
  PlayerData().FarmSave.Water = 0;
  // Level 20 is the last one with water, so winning it must lead on to 1 and not to 21.
  PlayerData().CurrentWaterLevel = 20;
  Start(20, true);
  CoinBonus::Spawn(50, {0, 0, 0});
  EXPECT_EQ(PlayerData().Gold, 0);
  Win();
  Continue();
  AwaitFarm();
  EXPECT_EQ(PlayerData().FarmSave.Water, Main::main->player().MaxWater());
  EXPECT_EQ(PlayerData().CurrentWaterLevel, 1);
  // Water levels and orders share their numbers, so this win must not leave a record under order
  // 20.
  EXPECT_EQ(PlayerData().OrderInfo(20).Movements, 0);
}

TEST_F(LevelFlow, ARestartTakesBackTheCoinsAndEndsEveryFlight) {
  PlayerData().Gold = 100;
  Start(1);
  FindCoins();
  Game.Wait(3);
  Game.Tap("btLevelMenu");
  Game.Settle();
  // The first coins had 3 s to land. The nuggets and the piece spawned from here on are still in
  // flight at the restart, which has to end them as well as take back what was already paid.
  FindCoins();
  GoldNuggetFound::Spawn(SomeCell(), 200, 1);
  ObjectiveSpriteEffect::Spawn(SomeCell(), LevelUI::instance->LevelGoals->LevelGoalList.front());
  Game.Tap("btRestartOrder");
  EXPECT_FALSE(LevelUI::instance->CollectingObjetive());
  AwaitPlay();
  EXPECT_EQ(PlayerData().Gold, 100);
  EXPECT_EQ(BoardStatistics::CoinsAnimating, 0);
  EXPECT_EQ(Board::board->Objectives->Orders.front().QtdeCompleted, 0);
}

TEST_F(LevelFlow, ARestartDuringTheStartSequenceBeginsItAnew) {
  Start(1);
  LevelUI::instance->RestartLevel();
  // The start sequence takes between 5.8 and 6.2 s. If the first one ran on after the second
  // restart, it would end about 0.8 s into the next wait and the board would already be playing at
  // the check after 5.8 s.
  Game.Wait(5.2f);
  LevelUI::instance->RestartLevel();
  Game.Wait(5.8f);
  EXPECT_FALSE(Board::board->isPlaying());
  Game.Wait(0.4f);
  EXPECT_TRUE(Board::board->isPlaying());
}

TEST_F(LevelFlow, EveryWayOutOfAnUnwonLevelTakesBackItsCoins) {
  PlayerData().Gold = 100;
  for (const std::string_view way : {"btLeave", "btMainMenu", "quit"}) {
    Start(1);
    FindCoins();
    Game.Wait(3);
    // 100 held before, 50 from the bonus and 5 from the nugget.
    ASSERT_EQ(PlayerData().Gold, 155);
    // No button stands for "quit": the restart below ends the game in the middle of the level, and
    // the coins must be gone when the save is loaded again.
    if (way != "quit") {
      Game.Tap("btLevelMenu");
      Game.Tap(way);
      Game.Wait(5);
      EXPECT_EQ(PlayerData().Gold, 100) << way;
    }
    Game.Restart();
    Game.GoTo("farm");
    EXPECT_EQ(PlayerData().Gold, 100) << way;
  }
}

TEST_F(LevelFlow, InputIsBlockedUntilTheWayBackHasEnded) {
  Start(1);
  LevelUI::instance->BackToFarm();
  Game.Await("input", [] { return !Main::main->IsUiBlocked(); });
  EXPECT_FALSE(LevelUI::instance->Owner()->ActiveSelf());
}

TEST_F(LevelFlow, ALevelThatCannotBeReadLeadsBackToTheFarm) {
  const int stored = PlayerData().StorageTotalItems();
  ASSERT_TRUE(BoardSaveLoad::Instance().Load(1, false, true));
  // The board itself loads, as asserted above. The order number set after that is what the level
  // cannot be read for.
  PlayerData().CurrentOrder = 999;
  Farm::instance->PlayLevel(BoardSaveLoad::Instance());
  Game.Wait(4);
  EXPECT_TRUE(Farm::instance->Owner()->ActiveSelf());
  EXPECT_FALSE(Farm::instance->LevelInterface->Owner()->ActiveSelf());
  EXPECT_EQ(PlayerData().StorageTotalItems(), stored);
}

TEST_F(LevelFlow, DaysInARowFollowTheCalendar) {
  // A tick is 100 ns, so a day has 86,400 s times 10,000,000 ticks.
  constexpr std::int64_t kTicksPerDay = 864'000'000'000;
  // Played yesterday, 3 becomes 4; after a gap of two days the count begins again at 1; on the
  // same day 3 stays, but 0 becomes 1; a last date four days ahead, as after the clock was set
  // back, leaves 3 alone.
  const struct { int DaysAgo, Before, After; } cases[] = {{1, 3, 4}, {2, 3, 1}, {0, 3, 3}, {0, 0, 1}, {-4, 3, 3}};
  Start(1);
  for (const auto& [daysAgo, before, after] : cases) {
    PlayerData().LastGameDatePlayed = GameDate(DateTimeFromTicks(LocalTicks() - daysAgo * kTicksPerDay));
    PlayerData().DaysInARow = before;
    LevelUI::instance->StartNow();
    EXPECT_EQ(PlayerData().DaysInARow, after) << daysAgo;
  }
}

TEST_F(LevelFlow, AMetGoalPaysOnceAndMakesRoomForTheFifth) {
  Start(1);
  auto& orders = Board::board->Objectives->Orders;
  // Six goals are more than the five icons, and the fifth icon stays hidden while the first four
  // goals are open.
  orders.resize(6, BoardObjective(orders.front()));
  LevelGoals& goals = *LevelUI::instance->LevelGoals;
  goals.UpdateObjectivesList();
  Game.Wait(2);
  EXPECT_FALSE(goals.LevelGoalList[4]->IsActiveNow());

  // One piece short, so that the single piece spawned next meets the goal.
  orders.front().QtdeCompleted = orders.front().Qtde - 1;
  ObjectiveSpriteEffect::Spawn(SomeCell(), goals.LevelGoalList.front());
  // The piece is still on its way after 0.9 s, and the goal pays when it arrives.
  Game.Wait(0.9f);
  EXPECT_EQ(PlayerData().Gold, 0);
  Game.Wait(6);
  EXPECT_EQ(PlayerData().Gold, 2 * orders.front().Qtde);
  ASSERT_EQ(goals.LevelGoalList.size(), 5u);
  EXPECT_TRUE(goals.LevelGoalList[3]->IsActiveNow());
  EXPECT_FALSE(goals.LevelGoalList[4]->IsActiveNow());
  EXPECT_EQ(goals.LevelGoalList[0]->Owner()->AnchoredPosition().y, 0);
  // More goals than icons.
  Win();
  Continue();
}

}  // namespace
}  // namespace game
