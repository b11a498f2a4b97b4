/*
 * Checks the records and helpers that the rest of the game builds on: player data, the config
 * file, calendar and build dates, and small utilities. Tests that need the game's folders, its
 * player or its routines open a session first, while the date, text and shuffle tests call their
 * functions directly. Where one object is used through a whole test, the later checks depend on
 * the state the earlier steps left in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/build_date.h"
#include "core/game_utils.h"
#include "core/main.h"
#include "platform/storage/files.h"
#include "player/session.h"

namespace game {
namespace {

TEST(Records, ANewGameHasItsOwnIdentityAndTheStartingFarm) {
  Session session;
  Player player("Local");
  EXPECT_THAT(player.SaveData.GUID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(player.SaveData.GUID, Player("Local").SaveData.GUID);
  EXPECT_EQ(player.SaveData.StorageTotalItems(), 189);
  // Asserted and not merely expected, because the next line indexes the second item.
  ASSERT_EQ(player.SaveData.FarmSave.FarmItems.size(), 2u);
  EXPECT_EQ(player.SaveData.FarmSave.FarmItems[1].GridPosition, Vec3(86, 0, 92));
}

TEST(Records, LookupsMakeEachRecordOnceAndSalesReachTheQuests) {
  Session session;
  PlayerSaveData& data = PlayerData();
  // Taken before the other calls and read after them, so the later bookings must reach this very
  // record and not a second one for corn.
  const ItemCollected& corn = data.StorageItem("corn");
  data.FarmQuests.Quests.emplace_back().FarmQuestItems.emplace_back(FarmQuestType::Sell, 9, "", "corn");
  data.StorageItemCollected("corn", 5);
  data.StorageItemSold("corn", 3);
  // A negative sale must leave the quest alone: QtdeCompleted stays at 3 and does not drop to 1.
  data.StorageItemSold("corn", -2);
  EXPECT_EQ(corn.qtde, 4);
  EXPECT_EQ(data.FarmQuests.Quests[0].FarmQuestItems[0].QtdeCompleted, 3);

  Main::main->player().GetPowerUpSave(LevelPowerUps::Lightning).Qtde = 2;
  EXPECT_EQ(Main::main->player().GetPowerUpSave(LevelPowerUps::Lightning).Qtde, 2);
  EXPECT_EQ(data.PowerUp.size(), 1u);
}

TEST(Records, UnlockingResetsTheNextOrdersAndStopsAtTheLast) {
  Session session;
  Player player;
  PlayerSaveData& data = player.SaveData;
  // Three steps from 98 would lead to 101, but the counter must stop at 100. Order 99 is marked
  // completed and collected beforehand, so that the check below shows unlocking has cleared this.
  data.OrderToUnlock = 98;
  data.OrderInfo(99).SetCompleted(true);
  data.OrderInfo(99).CollectedXP = true;
  player.UnlockOrders(3);
  EXPECT_EQ(data.OrderToUnlock, 100);
  EXPECT_TRUE(data.OrderInfo(99).CanShowOrderNow());
  EXPECT_TRUE(data.OrderInfo(101).Locked);
}

TEST(Config, AFileIsReadOverTheShippedOneAndABadOneChangesNothing) {
  Session session;
  const auto file = session.DataFolder() / "config.json";
  GameConfig config;
  // The file helpers and LoadConfig return a value that is true on failure, so ASSERT_FALSE means
  // that the step worked.
  ASSERT_FALSE(WriteFile(file, R"({"Publisher": 100, "GameVersion": {"Major": 0, "Minor": 9, "Build": 2}})"));
  ASSERT_FALSE(LoadConfig(file, config));
  EXPECT_EQ(config.GameVersion.GameVersionAsTextWithBetaLabel(), "0.9.2 Beta");
  // The file written above gives no date, so a year other than 0 has to come from the shipped
  // config.
  EXPECT_NE(config.VersionDate.Year, 0);

  // The same config is used again for each bad text, so the Publisher check shows that the value
  // read from the good file has survived the refusal.
  for (const char* bad : {"{", R"({"Publisher": 21})", R"({"GameLanguage": 12})", R"({"CheatMode": "yes"})"}) {
    ASSERT_FALSE(WriteFile(file, bad));
    EXPECT_TRUE(LoadConfig(file, config)) << bad;
    EXPECT_EQ(config.Publisher, Publisher::CorvaneSurvey);
  }
  EXPECT_TRUE(LoadConfig(session.DataFolder() / "missing.json", config));
}

TEST(GameDate, CountsDaysByTheCalendar) {
  const auto date = [](int year, int month, int day) { return GameDate(DateTime{year, month, day}); };
  // 2020 is a leap year, so 28 February to 1 March is 2 days. The next case is also 2 days, from
  // the 27th in a common year, and negative because the first date is the earlier one. A default
  // date has no day to count from and gives -1.
  EXPECT_EQ(GameDate::DaysBetween(date(2020, 3, 1), date(2020, 2, 28)), 2);
  EXPECT_EQ(GameDate::DaysBetween(date(2021, 2, 27), date(2021, 3, 1)), -2);
  EXPECT_EQ(GameDate::DaysBetween(date(2021, 3, 1), GameDate()), -1);
  EXPECT_EQ(date(2020, 8, 7).AsText(), "Ago-7-2020");
  // There is no month 13 to name, so only the day is left.
  EXPECT_EQ(date(2020, 13, 7).AsTextNoYear(), "7");
}

TEST(BuildDate, CountsDaysAndPairsOfSecondsFromTheYear2000) {
  // 31 days of January and 29 of February make 60, which leads to 1 March. Revision 1830 stands
  // for 3660 seconds, or 01:01. Since 2000 has 366 days, build 366 is the first day of 2001.
  EXPECT_EQ(BuildDate::ToString("g", {.Build = 60, .Revision = 1830}), "03/01/2000 01:01");
  EXPECT_EQ(BuildDate::Date({.Build = 366}).Year, 2001);
}

TEST(GameUtils, WritesTimesAndFindsLanguages) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; this form leaves the hour out, the one below
  // writes it.
  EXPECT_EQ(GameUtils::SecondsToTimeText(3725), "2:05");
  const std::pair<int, const char*> cases[] = {{45, "0:45"}, {75, "01:15"}, {3725, "01:02:05"}, {-75, "-0:15"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtils::SecondsToTimeTextWithOutLabels(seconds), text);
  EXPECT_EQ(GameUtils::AsFlagSprite("Brazilian PORTUGUESE"), "Brazil");
  EXPECT_EQ(GameUtils::AsGameLanguage("ChineseSimplified"), GameLanguage::English);
}

TEST(GameUtils, ShuffleReachesEveryOrder) {
  // The fixed seed makes the run repeatable. Three letters have 3 * 2 * 1 = 6 orders and the set
  // drops repeats, so a size of 6 means that each order came up.
  Random random(1);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    GameUtils::Shuffle(letters, random);
    seen.insert(letters);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(GameUtils, ATimedMoveEndsAtItsOffsetFromAMovingDestiny) {
  Session session;
  Object* mover = Main::main->Owner()->AddChild("Mover");
  Object* destiny = Main::main->Owner()->AddChild("Destiny", {100, 0});
  Main::main->StartRoutine(GameUtils::MoveOverSeconds(mover, destiny, 1, {0, 40, 0}));
  session.Wait(0.5f);
  // Halfway through the second the mover is near 100 * 0.5 = 50, with 3 allowed for the length of
  // a frame. The target then jumps, and after 1.1 seconds in all the move must end at the new
  // place plus the offset: (200, 0, 0) + (0, 40, 0).
  EXPECT_NEAR(mover->Position().x, 50, 3);
  destiny->SetPosition({200, 0, 0});
  session.Wait(0.6f);
  EXPECT_EQ(mover->Position(), Vec3(200, 40, 0));
}

}  // namespace
}  // namespace game
