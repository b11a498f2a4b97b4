// The keys of the save file, in the order in which they are written.

#include "core/save_data.h"
#include "platform/storage/json_record.h"

namespace game {
namespace {

// Passes an enum through the archive and marks the archive as failed when the value lies outside
// the range from zero to the last enumerator. An enumerator added at the end of such an enum needs
// the calls below to name it as the new last one, or values that use it are refused.
template <typename Enum>
void Enumeration(Archive& a, std::string_view key, Enum& value, Enum last) {
  a(key, value);
  // For PowerUp the last is Lightning, which is 2, so 3 and -1 both fail as "unknown PowerUp". The
  // check runs after the call, when a value being read is already in place.
  if (value < Enum{} || value > last) a.Fail(fmt::format("unknown {}", key));
}

}  // namespace

// One function serves both reading and writing, which keeps key and field paired. The switches
// remembered by Backup are left out, so they last only for the run.
void BaseSaveData::Fields(Archive& a) {
  a("CustomCursor", CustomCursor);
  a("FullScreen", FullScreen);
  a("Music", Music);
  a("SFX", SFX);
  a("GameLanguage", GameLanguage);
}

void SaveData::Fields(Archive& a) {
  // Called directly instead of under a key of its own, so the settings sit beside "player" and
  // "NoAds" at the top level.
  BaseSaveData::Fields(a);
  a("player", player);
  a("NoAds", NoAds);
}

void Player::Fields(Archive& a) {
  a("Name", Name);
  a("SaveData", SaveData);
}

// A field added to the struct survives a restart only if it also gets a line here.
void PlayerSaveData::Fields(Archive& a) {
  a("EndingCompleted", EndingCompleted);
  a("NeedShowEnding", NeedShowEnding);
  a("NeedShowIntro", NeedShowIntro);
  a("ShowHelp", ShowHelp);
  a("ShowHint", ShowHint);
  a("ShowStorageInterface", ShowStorageInterface);
  a("Gold", Gold);
  a("Diamonds", Diamonds);
  a("Score", Score);
  a("CurrentOrder", CurrentOrder);
  a("CurrentWaterLevel", CurrentWaterLevel);
  a("XP", XP);
  a("XPLevel", XPLevel);
  a("NewQuests", NewQuests);
  a("NewQuestsToClaim", NewQuestsToClaim);
  a("FarmQuests", FarmQuests);
  // Older saves hold references here, which meant nothing after the run that wrote them.
  a.Lenient("NewItemsUnlocked", NewItemsUnlocked);
  a("MapOffSet", MapOffSet);
  a("ActiveBookPageIndex", ActiveBookPageIndex);
  a("ActiveStoreGroup", ActiveStoreGroup);
  a("CameraZoom", CameraZoom);
  a("CameraPosition", CameraPosition);
  a("OrderToUnlock", OrderToUnlock);
  a("Orders", Orders);
  a("GoldCollected", GoldCollected);
  a("PowerUp", PowerUp);
  a("Help", Help);
  a("FarmDialogs", FarmDialogs);
  a("FarmSave", FarmSave);
  a("LastGameDatePlayed", LastGameDatePlayed);
  a("LastDailyBonusReference", LastDailyBonusReference);
  a("DaysInARow", DaysInARow);
  a("GUID", GUID);
  a("FacebookUserID", FacebookUserID);
  std::string withheld;
  // Reading fills the real field, so a token in the file can reach RestoreAccessToken. Writing
  // passes the empty local instead, so the key stays but the token does not leave memory this way.
  a("FacebookToken", a.IsReading() ? FacebookToken : withheld);
  a("PlayFabID", PlayFabID);
  a("SaveDateTime", SaveDateTime);
}

void FarmQuests::Fields(Archive& a) { a("Quests", Quests); }

void FarmQuest::Fields(Archive& a) {
  a("Day", Day);
  a("Completed", Completed);
  a("Claimed", Claimed);
  a("XPBonus", XPBonus);
  a("DiamondBonus", DiamondBonus);
  a("FarmQuestItems", FarmQuestItems);
}

void FarmQuestItem::Fields(Archive& a) {
  Enumeration(a, "QuestType", QuestType, FarmQuestType::Feed);
  a("StoreItem", StoreItem);
  a("Tag", Tag);
  a("Qtde", Qtde);
  a("QtdeCompleted", QtdeCompleted);
  a("Completed", Completed);
}

void FarmSave::Fields(Archive& a) {
  a("FarmLevel", FarmLevel);
  a("Water", Water);
  a("WaterToCollect", WaterToCollect);
  a("AlreadyShowedHowToGetWater", AlreadyShowedHowToGetWater);
  a("StorageItems", StorageItems);
  a("FarmItems", FarmItems);
}

void ItemCollected::Fields(Archive& a) {
  a("itemName", itemName);
  a("qtde", qtde);
}

void FarmItemSave::Fields(Archive& a) {
  a("StoreItem", StoreItem);
  a("GridPosition", GridPosition);
  // The enum needs its namespace here because the member of the same name hides it.
  Enumeration(a, "FarmItemStatus", FarmItemStatus, game::FarmItemStatus::Collecting);
  a("CollectedCount", CollectedCount);
  a("Flipped", Flipped);
  a("QtdeAnimalsNotProducing", QtdeAnimalsNotProducing);
  a("QtdeAnimalsProducing", QtdeAnimalsProducing);
  a("HoneyProductionCompleted", HoneyProductionCompleted);
}

void OrderInfo::Fields(Archive& a) {
  a("Order", Order);
  // These two keys differ from their field names. They describe the order itself, while "Played"
  // and "Completed" under "Levels" are the level's own flags: SetCompleted(false) leaves
  // "_Completed" true and the inner one false.
  a("_Played", WasPlayed);
  a("_Completed", WasCompleted);
  a("Levels", Levels);
  a("Locked", Locked);
  a("CollectedXP", CollectedXP);
  a("Movements", Movements);
  a("Time", Time);
  a("Score", Score);
}

void LevelInfoDifficulty::Fields(Archive& a) {
  a("Played", Played);
  a("Completed", Completed);
}

// Each entry names its own power-up, and GetPowerUpSave searches by that, so the position in the
// list carries no meaning.
void PowerUpSave::Fields(Archive& a) {
  Enumeration(a, "PowerUp", PowerUp, LevelPowerUps::Lightning);
  a("Unlocked", Unlocked);
  a("Qtde", Qtde);
}

}  // namespace game
