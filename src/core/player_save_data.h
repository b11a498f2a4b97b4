#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/farm_quests.h"
#include "core/farm_save.h"
#include "core/game_date.h"
#include "core/order_info.h"

namespace game {

enum class LevelPowerUps { Shovel, Whirlwind, Lightning };

struct PowerUpSave {
  LevelPowerUps PowerUp = LevelPowerUps::Shovel;
  bool Unlocked = false;
  // Charges.
  int Qtde = 0;

  void Fields(Archive& a);
};

// The state of one game. Its lookups never fail: they make the record that is missing.
struct PlayerSaveData {
  bool EndingCompleted = false;
  bool NeedShowEnding = false;
  bool NeedShowIntro = true;
  bool ShowHelp = true;
  bool ShowHint = true;
  bool ShowStorageInterface = true;
  int Gold = 0;
  int Diamonds = 0;
  float Score = 0;
  int CurrentOrder = 1;
  int CurrentWaterLevel = 1;
  int XP = 0;
  int XPLevel = 1;
  int NewQuests = 0;
  int NewQuestsToClaim = 0;
  game::FarmQuests FarmQuests;
  // Catalogue names of entries that the player has not yet seen in the store.
  std::vector<std::string> NewItemsUnlocked;
  float MapOffSet = 2730;
  int ActiveBookPageIndex = 0;
  int ActiveStoreGroup = 0;
  float CameraZoom = 650;
  Vec3 CameraPosition{8308, 0, 6854};
  // The highest order unlocked so far.
  int OrderToUnlock = 0;
  std::deque<game::OrderInfo> Orders;
  std::vector<std::string> GoldCollected;
  std::deque<PowerUpSave> PowerUp;
  // The tags of the in-level help and of the story lines that have been seen.
  std::vector<std::string> Help;
  std::vector<std::string> FarmDialogs;
  game::FarmSave FarmSave;
  GameDate LastGameDatePlayed = GameDate::Today();
  GameDate LastDailyBonusReference = GameDate::Today();
  int DaysInARow = 0;
  std::string GUID;
  std::string FacebookUserID;
  // It is never written out with the record; see StoreAccessToken.
  std::string FacebookToken;
  std::string PlayFabID;
  // Local time in ticks.
  std::int64_t SaveDateTime = 0;

  ItemCollected& StorageItem(std::string_view name);
  void StorageItemCollected(std::string_view name, int qtde);
  // Also reports the sale to the quests.
  void StorageItemSold(const std::string& name, int qtde);
  int StorageTotalItems() const;
  game::OrderInfo& OrderInfo(int order);
  game::OrderInfo& CurrentOrderInfo() { return OrderInfo(CurrentOrder); }

  // The player has logged in to the social network.
  bool TemDadosFacebook() const { return !FacebookUserID.empty() && !FacebookToken.empty(); }
  // Sets the token, and keeps it in the system's credential store for later runs.
  void StoreAccessToken(std::string token);
  // For a record that has just been read: a token that it came with moves to that store, which then fills the field.
  void RestoreAccessToken();
  // Takes it out of both.
  void ForgetAccessToken();

  void Fields(Archive& a);
};

}  // namespace game
