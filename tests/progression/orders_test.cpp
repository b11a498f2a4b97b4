/*
 * Plays the farm's orders through a running session and checks what they unlock, pay and demand. A
 * test prepares the player's record before the farm is entered, taps through the dialogs as a
 * player would, and then compares the record and the notes on the order board. An order is won
 * first (Completed) and paid later on the farm (CollectedXP), so several tests leave or reopen the
 * game between these two steps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "board/board.h"
#include "board/board_save_load.h"
#include "level/level.h"
#include "level/level_ui.h"
#include "platform/storage/json_record.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "progression/farm_order_product.h"
#include "progression/farm_orders.h"
#include "progression/order_board.h"
#include "progression/order_icon.h"
#include "story_session.h"

namespace game {
namespace {

constexpr int kWholeStory = StorySession::kWholeStory;

// Gives the numbers in the order of the board's icons and leaves out icons that are not live.
std::vector<int> Notes() {
  std::vector<int> numbers;
  for (const OrderIcon* note : Farm::instance->OrderBoard->OrderIcons) {
    if (note->IsLive()) numbers.push_back(note->Order);
  }
  return numbers;
}

// Unlocks all hundred orders, but marks only those up to `last` as won and paid, so that the farm
// has nothing left to pay for them.
void PayUpTo(PlayerSaveData& data, int last) {
  Main::main->player().UnlockOrders(100);
  for (int order = 1; order <= last; ++order) {
    data.OrderInfo(order).SetCompleted(true);
    data.OrderInfo(order).CollectedXP = true;
  }
}

void AwaitLevel(Session& session) {
  session.Await("the level", [] { return !Farm::instance->IsLive(); });
}

TEST(Orders, PayingInTurnUnlocksExactlyAHundred) {
  OrderIcon note;
  int unlocked = 1, experience = 0;
  // The icon's own field is the counter, so it stands at 101 after the loop and the last check
  // asks about an order past the end.
  for (note.Order = 1; note.Order <= 100; ++note.Order) {
    // An order that comes up before it is unlocked would leave a player stuck, so the test stops
    // there.
    ASSERT_LE(note.Order, unlocked);
    unlocked += note.CheckUnlockNewOrders();
    experience += note.OrderXPBonus();
  }
  EXPECT_EQ(unlocked, 100);
  EXPECT_EQ(experience, 14000);
  EXPECT_EQ(note.CheckUnlockNewOrders(), 0);
}

TEST(Orders, WonOrdersArePaidOnceEvenBeyondTheEightLowest) {
  StorySession session(kWholeStory, [](PlayerSaveData& data) {
    data.XPLevel = 2;
    Main::main->player().UnlockOrders(12);
    data.OrderInfo(3).SetCompleted(true);
    data.OrderInfo(12).SetCompleted(true);
  });
  // Gives the farm time to pay both orders one after the other.
  session.Wait(10);
  EXPECT_EQ(PlayerData().XP, 50 + 70);
  EXPECT_EQ(PlayerData().OrderToUnlock, 14);
  // Order 3 has left the board and 9 has moved up. Order 12 was never among the eight shown, yet
  // its 70 points and its unlock were counted above.
  EXPECT_EQ(Notes(), (std::vector{1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST(Orders, TheHundredthBringsTheEnding) {
  StorySession session(kWholeStory, [](PlayerSaveData& data) {
    data.XPLevel = 4;
    // The hundredth is won but not yet paid, so its payment happens on the farm and sets off the
    // ending.
    PayUpTo(data, 99);
    data.OrderInfo(100).SetCompleted(true);
  });
  for (const char* tag : {"gameend_1", "gameend_2", "gameend_3", "help_freeorders"}) EXPECT_EQ(session.ReadLine(), tag);
  EXPECT_TRUE(PlayerData().EndingCompleted);
  EXPECT_FALSE(PlayerData().NeedShowEnding);
}

TEST(Orders, AfterTheEndingOnlyANewWinPaysAgain) {
  // Both rounds start the same level; they differ only in whether it is won before the game is
  // reopened.
  for (bool won : {false, true}) {
    StorySession session(kWholeStory, [](PlayerSaveData& data) {
      PayUpTo(data, 100);
      data.EndingCompleted = true;
      data.StorageItem("tomato").qtde = 100;
    });
    session.Tap("btOrders");
    session.Tap("btOrder1");
    session.Tap("FarmOrders/btPlay");
    AwaitLevel(session);
    session.Wait(2);
    if (won) {
      Board::board->LevelCompleted();
      // The new win clears the mark of the earlier payment, which is what lets the farm pay the 50
      // points again.
      session.Await("the results", [] { return !PlayerData().OrderInfo(1).CollectedXP; });
    }
    session.Reopen();
    session.Wait(8);
    EXPECT_EQ(PlayerData().XP, won ? 50 : 0);
    EXPECT_EQ(PlayerData().OrderToUnlock, 100);
  }
}

TEST(Orders, QuittingOnTheResultsPaysAnOrderWhoseGoodsAreSoldAlready) {
  StorySession session(kWholeStory, [](PlayerSaveData& data) {
    PayUpTo(data, 1);
    data.StorageItem("tomato").qtde = data.StorageItem("banana").qtde = 20;
    // The target of 99 keeps the task open, so its count shows exactly how much was sold: 20 if
    // the goods went once, 40 if they were counted twice.
    data.FarmQuests.Quests.emplace_back().FarmQuestItems.emplace_back(FarmQuestType::Sell, 99, "", "banana");
  });
  session.Tap("btOrders");
  session.Tap("btOrder2");
  session.Tap("FarmOrders/btPlay");
  AwaitLevel(session);
  session.Wait(2);
  Board::board->LevelCompleted();
  // The game is left as soon as the win is recorded, before the player returns from the results to
  // the farm.
  session.Await("the results", [] { return PlayerData().OrderInfo(2).Completed(); });
  session.Reopen();
  session.Await("the pay", [] { return PlayerData().OrderInfo(2).CollectedXP; });

  EXPECT_EQ(PlayerData().StorageItem("tomato").qtde, 0);
  EXPECT_EQ(PlayerData().StorageItem("banana").qtde, 0);
  EXPECT_EQ(PlayerData().FarmQuests.Quests.back().FarmQuestItems[0].QtdeCompleted, 20);
}

TEST(Orders, TheBookReplaysWonOrdersWithoutGoods) {
  StorySession session(kWholeStory, [](PlayerSaveData& data) { PayUpTo(data, 2); });
  session.Tap("btBook");
  session.Tap("btReplay");
  // Order 3 is unlocked like the rest, but only a win makes an order replayable.
  EXPECT_FALSE(session.Find("Order 3")->Get<Button>()->Interactable);
  session.Tap("Order 2");
  AwaitLevel(session);
  EXPECT_TRUE(Level::ReplayingOrder);
  EXPECT_EQ(PlayerData().CurrentOrder, 2);
  EXPECT_EQ(Farm::instance->LevelInterface->Owner()->Find("btReplay"), nullptr);
}

TEST(Orders, PlayNeedsASoundLevelAndAllOfItsGoods) {
  // The customer has a default because only one case needs a goal without one.
  const auto goal = [](int qtde, const char* good, const char* customer = "customer_1") {
    return BoardObjective{.Qtde = qtde, .spriteId = good, .CustomerSpriteId = customer};
  };
  const struct {
    const char* Name;
    std::deque<BoardObjective> Goals;
    bool Playable;
    // The amount in stock is 8 in each row; the colour tells whether it covers the number after
    // the slash.
    std::string FirstRow;
  } cases[] = {
      {"just enough", {goal(8, "tk_tomato")}, true, "<color=#008506>8</color>/8"},
      {"one short", {goal(9, "tk_tomato")}, false, "<color=red>8</color>/9"},
      {"asked twice", {goal(5, "tk_tomato"), goal(5, "tk_tomato")}, false, "<color=red>8</color>/10"},
      {"no customer", {goal(50, "tk_corn", ""), goal(8, "tk_tomato")}, true, "<color=#008506>8</color>/8"},
      {"unknown good", {goal(8, "tk_tomato"), goal(1, "box")}, false, "<color=#008506>8</color>/8"},
  };
  StorySession session(kWholeStory, [](PlayerSaveData& data) {
    Main::main->player().UnlockOrders(10);
    data.StorageItem("tomato").qtde = 8;
  });
  ASSERT_TRUE(BoardSaveLoad::Instance().Load(1, false, true));
  // The loaded level serves as a template, in which each case replaces only the goals.
  LevelFile level = BoardSaveLoad::Instance();
  Main::main->Config.LevelEditor = true;
  // The folder must exist first, since an output stream does not create it.
  std::filesystem::create_directories(Main::main->SaveFolder / "levels");
  session.Tap("btOrders");
  const FarmOrders* dialog = FarmOrders::instance;

  int order = 0;
  for (const auto& [name, goals, playable, firstRow] : cases) {
    level.Objetives.Orders = goals;
    // The stream is a temporary, so the file is closed and complete before the next line opens the
    // order.
    std::ofstream(BoardSaveLoad::LevelFileName(++order, false)) << ToJson(level);
    session.Tap("btOrder" + std::to_string(order));
    EXPECT_EQ(dialog->btPlay->Interactable, playable) << name;
    EXPECT_EQ(dialog->FarmOrderProducts[0]->labelQtde->Value(), firstRow) << name;
    EXPECT_FALSE(dialog->FarmOrderProducts[1]->IsLive()) << name;
  }

  // The order before it must not stand in for one that has no file.
  session.Tap("btOrder1");
  session.Tap("btOrder9");
  // Order 1 left the button on and a row showing, so either check would notice state that was
  // carried over.
  EXPECT_FALSE(dialog->btPlay->Interactable);
  EXPECT_FALSE(dialog->FarmOrderProducts[0]->IsLive());
}

}  // namespace
}  // namespace game
