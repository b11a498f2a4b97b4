#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/prelude.h"

namespace game {

class formCloudSave;
struct PlayerSaveData;

// Keeps a copy of the game in the player's account. Nothing is uploaded before a check has found that the copy there
// holds nothing to lose, or the player has chosen between the two. It lives on the main object.
class CloudSaveManager : public Component {
 public:
  Ref<game::formCloudSave> formCloudSave;

  // Uploads the player's record, if that is safe. The answer is only logged.
  void SaveNow();
  // Logs in if need be and reads the cloud copy. One that is newer, or of another game, is offered in the main menu.
  void CheckSaveFromCloudNow();
  // The player has chosen the game that is now the current one: it is saved, and replaces the cloud copy.
  void KeepCurrentGame();
  // The game or the login has changed, so all that was known of the account is void.
  void ForgetAccount();

  void OnCreate() override;

 private:
  void CloudSave();
  Routine CheckSaveFromCloud();
  void Compare(const std::map<std::string, std::string>& userData);
  Routine Offer(PlayerSaveData cloud);

  bool mayUpload_ = false;
  // Counts the choices, so that an answer which was asked for before the last one is known to be stale.
  int choices_ = 0;
  // When the game had last been saved as this run began. Saving it again does not make it any less out of date.
  std::int64_t loadedSaveTime_ = 0;
};

}  // namespace game
