/*
 * Checks how the game packs, writes, loads and sets aside its save file, mostly by restarting a
 * session on bytes planted in its data folder. The fixture swaps the file during the restart and
 * unpacks what the game has written, so that tests can compare the JSON text itself. Most of the
 * planted files are packed with the lzf library directly, which holds the game's reader to the
 * common format and not just to its own packer. The last two tests cover the choice of save folder
 * and the loading of a translation table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lzf.h>

#include "core/main.h"
#include "platform/storage/files.h"
#include "platform/storage/lzf.h"
#include "platform/text/localization.h"
#include "player/session.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

// Every key of the format, in its order, with values that are not the defaults.
constexpr std::string_view kWholeSave =
    R"({"CustomCursor":false,"FullScreen":false,"Music":false,"SFX":false,"GameLanguage":"English",)"
    R"("player":{"Name":"Local","SaveData":{"EndingCompleted":true,"NeedShowEnding":true,"NeedShowIntro":false,)"
    R"("ShowHelp":false,"ShowHint":false,"ShowStorageInterface":false,"Gold":12,"Diamonds":3,"Score":1.5,)"
    R"("CurrentOrder":4,"CurrentWaterLevel":2,"XP":70,"XPLevel":2,"NewQuests":1,"NewQuestsToClaim":2,)"
    R"("FarmQuests":{"Quests":[{"Day":1,"Completed":true,"Claimed":true,"XPBonus":5,"DiamondBonus":1,)"
    R"("FarmQuestItems":[{"QuestType":6,"StoreItem":"corn","Tag":"t","Qtde":2,"QtdeCompleted":3,"Completed":true}]}]},)"
    R"("NewItemsUnlocked":["corn"],"MapOffSet":0.5,"ActiveBookPageIndex":1,"ActiveStoreGroup":2,"CameraZoom":700.5,)"
    R"("CameraPosition":{"x":1.5,"y":2.5,"z":3.5},"OrderToUnlock":4,"Orders":[{"Order":4,"_Played":true,)"
    R"("_Completed":true,"Levels":{"Played":true,"Completed":true},"Locked":false,"CollectedXP":true,"Movements":9,)"
    R"("Time":8,"Score":7}],"GoldCollected":["g"],"PowerUp":[{"PowerUp":2,"Unlocked":true,"Qtde":3}],"Help":["h"],)"
    R"("FarmDialogs":["d"],"FarmSave":{"FarmLevel":2,"Water":5,"WaterToCollect":1,"AlreadyShowedHowToGetWater":true,)"
    R"("StorageItems":[{"itemName":"corn","qtde":6}],"FarmItems":[{"StoreItem":"tomato",)"
    R"("GridPosition":{"x":1.5,"y":0.5,"z":2.5},"FarmItemStatus":5,"CollectedCount":1,"Flipped":true,)"
    R"("QtdeAnimalsNotProducing":1,"QtdeAnimalsProducing":2,"HoneyProductionCompleted":true}]},)"
    R"("LastGameDatePlayed":{"Day":1,"Month":2,"Year":2020},"LastDailyBonusReference":{"Day":3,"Month":4,"Year":2021},)"
    R"("DaysInARow":2,"GUID":"id","FacebookUserID":"u","FacebookToken":"","PlayFabID":"p","SaveDateTime":STAMP}},)"
    R"("NoAds":true})";

// Fills in the one value that differs from save to save. STAMP stands without quotes in the
// template, so the text is valid JSON only after this step.
std::string WholeSave(std::int64_t stamp) {
  std::string text(kWholeSave);
  return text.replace(text.find("STAMP"), 5, std::to_string(stamp));
}

std::string PackedByTheLibrary(const std::string& text) {
  // Short texts may grow when packed, and lzf_compress returns 0 if the result does not fit, so
  // the buffer gets twice the size and 16 bytes more. The resize then cuts it to the length
  // actually written.
  std::string packed(text.size() * 2 + 16, '\0');
  packed.resize(lzf_compress(text.data(), text.size(), packed.data(), packed.size()));
  return packed;
}

class SaveGame : public testing::Test {
 protected:
  void RestartWith(const std::string& bytes, const char* name = "gamesave.sav") {
    session.Restart([&] {
      // gamesave.sav goes even when the bytes are stored under another name, so that the planted
      // file is the one left to load.
      ASSERT_FALSE(RemoveFile(file));
      ASSERT_FALSE(WriteFile(session.DataFolder() / name, bytes));
    });
  }
  // A file that is missing or does not unpack gives an empty string, so a test looking for some
  // text fails on its match and does not throw.
  std::string Written() const { return LzfDecompress(ReadFile(file).value_or("")).value_or(""); }

  // Declared before file, whose initialiser asks the session for its folder.
  Session session;
  const std::filesystem::path file = session.DataFolder() / "gamesave.sav";
};

TEST_F(SaveGame, AWholeSaveIsWrittenBackKeyForKey) {
  // The save goes in with stamp 1 and must come out with the current ticks. The comparison is
  // exact, so a key that is dropped, added or moved fails it.
  RestartWith(PackedByTheLibrary(WholeSave(1)));
  EXPECT_FALSE(session.Host().FullScreen);
  Main::main->SaveNow();
  EXPECT_EQ(Written(), WholeSave(LocalTicks()));
}

TEST_F(SaveGame, AnOldPlainSaveLoadsAndGivesUpItsTokenAndDeadReferences) {
  const std::string old =
      R"({"player":{"Name":"Old","SaveData":{"Gold":7,"FacebookUserID":"u","FacebookToken":"secret",)"
      R"("NewItemsUnlocked":[{"instanceID":5},"corn","no_such_thing"]}},"Unknown":1})";
  RestartWith(old, "save.sav");
  // The object reference and the unknown name are dropped from the list, and only the item the
  // game knows remains.
  EXPECT_THAT(PlayerData().NewItemsUnlocked, testing::ElementsAre("corn"));
  // The old save says nothing about water, so this is the starting value.
  EXPECT_EQ(PlayerData().FarmSave.Water, 40);
  // Raises the gold from 7 to 8, so that the next start shows whether it read the new save or went
  // back to the old one.
  ++PlayerData().Gold;

  session.Restart();
  EXPECT_EQ(PlayerData().Gold, 8);
  // The token is still known although the new save does not contain it, so it must come from
  // somewhere other than gamesave.sav. The old file stays as it was, byte for byte.
  EXPECT_EQ(PlayerData().FacebookToken, "secret");
  EXPECT_THAT(Written(), Not(HasSubstr("secret")));
  EXPECT_EQ(ReadFile(session.DataFolder() / "save.sav"), old);
}

TEST_F(SaveGame, ADamagedSaveIsKeptAsideWithOneWarning) {
  // The cases go ever deeper: a file cut short, bytes that are not packed, packed text that is not
  // JSON, JSON that is not an object, a number where a list belongs, and an enum value that is
  // refused. The last is valid JSON followed by 17 MiB of blanks, so its size is what makes it
  // unacceptable.
  const std::string damaged[] = {
      PackedByTheLibrary(WholeSave(1)).substr(0, 300),
      "\xff\xff not packed",
      PackedByTheLibrary("not JSON"),
      PackedByTheLibrary("[1]"),
      PackedByTheLibrary(R"({"player":{"Name":"Local","SaveData":{"Orders":3}}})"),
      PackedByTheLibrary(R"({"player":{"Name":"Local","SaveData":{"PowerUp":[{"PowerUp":9}]}}})"),
      LzfCompress("{}" + std::string(std::size_t{17} << 20, ' ')),
  };
  for (const std::string& bytes : damaged) {
    // Created anew in each round, so the single warning expected below belongs to this file alone.
    const LogCapture log;
    RestartWith(bytes);
    EXPECT_EQ(Main::main->player().Name, "");
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Saves before looking at the copy, which must keep the damaged bytes even once a new save has
    // been written.
    Main::main->SaveNow();
    const auto aside = session.DataFolder() / "gamesave.sav.bad";
    EXPECT_EQ(ReadFile(aside), bytes);
    // Clears the way for the next round, which would otherwise find this round's copy.
    ASSERT_FALSE(RemoveFile(aside));
  }
}

TEST_F(SaveGame, OrdinarySavesAreThrottledButLeavingAlwaysWrites) {
  // Lets the throttle run out, so that the first Save below is written. The second follows 0.5
  // seconds later, and at 0.8 seconds the file must still hold the first amount.
  session.Wait(1.1f);
  PlayerData().Gold = 1;
  Main::main->Save();
  session.Wait(0.5f);
  PlayerData().Gold = 2;
  Main::main->Save();
  session.Wait(0.3f);
  EXPECT_THAT(Written(), HasSubstr(R"("Gold":1,)"));

  Main::main->OnBackground();
  EXPECT_THAT(Written(), HasSubstr(R"("Gold":2,)"));
  // No save is asked for after this change, so the 3 can only survive if shutting down writes it.
  PlayerData().Gold = 3;
  session.Restart();
  EXPECT_EQ(PlayerData().Gold, 3);
}

TEST(SaveFolder, TheSurveyEditionHasItsOwnOnWindows) {
  Session session({.Configure = [](GameConfig& config) { config.Publisher = Publisher::CorvaneSurvey; },
                   .PrepareHost = [](SimulatedHost& host) { host.Info.Platform = PlatformKind::Windows; }});
  Main::main->SaveNow();
  EXPECT_TRUE(FileExists(session.DataFolder() / "Quillmoss Games/Vessa's Farm (FreeToPlay) - Survey/gamesave.sav"));
}

TEST(LanguageSetUp, APublishersTableIsUsedOnlyWhenItIsSound) {
  // Filled in by PrepareHost through a reference, so it is declared before the session and
  // outlives it.
  std::filesystem::path streaming;
  Session session(
      {.Configure =
           [](GameConfig& config) {
             config.ExternalTranslation = true;
             config.GameLanguage = GameLanguage::French;
           },
       .PrepareHost =
           [&](SimulatedHost& host) { host.Info.StreamingAssetsFolder = streaming = host.Info.DataFolder; }});
  EXPECT_EQ(Main::main->SaveData.GameLanguage, "French");

  // This table has no third column with a translation, so it is passed over and the game stays in
  // French. The next one has such a column, and its word for play is used.
  session.Restart([&] { ASSERT_FALSE(WriteFile(streaming / "fr.txt", "Key\tEnglish\nplay\tGo\n")); });
  EXPECT_EQ(Languages().CurrentLanguage(), "French");

  session.Restart([&] { ASSERT_FALSE(WriteFile(streaming / "fr.txt", "Key\tEnglish\tBreton\nplay\tGo\tC'hoari\n")); });
  EXPECT_EQ(Translate("play"), "C'hoari");
}

}  // namespace
}  // namespace game
