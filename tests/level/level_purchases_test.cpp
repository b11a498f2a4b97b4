/*
 * Checks the offers made when moves or time run out, and the purchase of charges for a power-up.
 * The tests set the moves, the time played or the diamonds directly, then tap the buttons. Too few
 * diamonds must lead to the shop and cost nothing, and enough of them must be charged once,
 * however often the button is tapped.
 */
#include "board/board_tab.h"
#include "level/form_buy_power_up.h"
#include "level/level_goal.h"
#include "level/level_goals.h"
#include "level/objective_sprite_effect.h"
#include "platform/text/text.h"
#include "played_level.h"
#include "tokens/level_power_up.h"
#include "tokens/level_power_up_bar.h"

namespace game {
namespace {

using LevelPurchases = PlayedLevel;

TEST_F(LevelPurchases, FiveMovesAreChargedOnceAndOnlyWhenAffordable) {
  Start(1);
  UseUpMoves();
  // Five moves cost 20 diamonds, so 19 is one too few. The 45 set below would pay for two
  // purchases, and a second charge would show as 5 instead of 25.
  PlayerData().Diamonds = 19;
  Game.Tap("formNoMovesLeft/btBuy");
  EXPECT_TRUE(Shows("formShop"));
  EXPECT_EQ(PlayerData().Diamonds, 19);
  Game.Tap("formShop/btClose");
  Game.Wait(1.5f);

  PlayerData().Diamonds = 45;
  // The point is looked up once, because the taps have to go on at the same place after the first
  // one has been taken and the dialog is closing.
  const Vec2 buy = Game.PointOf(Game.Find("formNoMovesLeft/btBuy"));
  for (int impatience = 0; impatience < 12; ++impatience) Game.Tap(buy);
  Game.Wait(2);
  EXPECT_EQ(PlayerData().Diamonds, 25);
  EXPECT_EQ(LevelUI::instance->MovementsLeftLabel->Value(), "5");
  EXPECT_TRUE(LevelUI::instance->Playing);
}

TEST_F(LevelPurchases, BoughtTimeCountsFromTheLimit) {
  Start(1);
  Board::board->Info->BoardMode = BoardMode::Timed;
  // The clock stands 4 s past the limit. Those seconds must not come off the 30 that are bought,
  // or the label would show about 0:26.
  Board::board->Statistics.TimePlaying = static_cast<float>(Board::board->Info->TimeLimit + 4);
  PlayerData().Diamonds = 20;
  Game.Tap("formTimeOver/btBuy");
  Game.Wait(3);
  EXPECT_EQ(PlayerData().Diamonds, 0);
  EXPECT_EQ(LevelUI::instance->TimeLeftLabel->Value(), "0:30");
  EXPECT_FALSE(Dialogs::IsThereAnyVisible());
}

TEST_F(LevelPurchases, NoOfferOpensOnALevelWonWithTheLastMove) {
  Start(1);
  Game.Wait(2);
  BoardObjective& goal = Board::board->Objectives->Orders.front();
  goal.QtdeCompleted = goal.Qtde - 1;
  // The last piece is still flying to its goal when the moves run out, so for a moment the level
  // looks lost although it is won.
  ObjectiveSpriteEffect::Spawn(Board::board->BoardTabinColunaLinha(6, 5), goal.LevelGoal);
  UseUpMoves();
  // The board does not see the win while input is blocked.
  Main::main->SetBlockedUITickCount(3);
  Game.Await("a dialog", [] { return Dialogs::IsThereAnyVisible(); });
  EXPECT_TRUE(Shows("formLevelCompleted"));
}

TEST_F(LevelPurchases, DecliningRestartsOrLeaves) {
  Start(1);
  UseUpMoves();
  Game.Tap("formNoMovesLeft/btRetry");
  AwaitPlay();
  EXPECT_TRUE(Board::board->HasMovementsAvailable());
  UseUpMoves();
  Game.Tap("formNoMovesLeft/btLeave");
  AwaitFarm();
  EXPECT_TRUE(Farm::instance->Owner()->ActiveSelf());
}

TEST_F(LevelPurchases, APackOfChargesIsChargedOnceAndOnlyWhenAffordable) {
  Start(2);
  LevelPowerUp* shovel = LevelPowerUpBar::instance->GetPowerUp(LevelPowerUps::Shovel);
  Game.Await("the shovel", [shovel] { return shovel->PowerUpSave->Qtde == 1; });
  const int price = shovel->ChargePacks()[2].Diamonds;
  PlayerData().Diamonds = price - 1;
  shovel->BuyMore();
  Game.Tap("btBuy6");
  EXPECT_TRUE(Shows("formShop"));
  EXPECT_EQ(shovel->PowerUpSave->Qtde, 1);
  Game.Tap("formShop/btClose");
  Game.Wait(3);

  // Enough for three packs, so a second purchase would go through if it were let. One pack of 6 on
  // top of the 1 charge held makes 7.
  PlayerData().Diamonds = 3 * price;
  const Vec2 buy = Game.PointOf(Game.Find("btBuy6"));
  for (int impatience = 0; impatience < 12; ++impatience) Game.Tap(buy);
  EXPECT_EQ(PlayerData().Diamonds, 2 * price);
  EXPECT_EQ(shovel->PowerUpSave->Qtde, 7);
}

}  // namespace
}  // namespace game
