#pragma once

#include "core/player_save_data.h"
#include "core/prelude.h"

namespace game {

// Shows the game on this device beside the one in the cloud, and lets the player keep one.
class formCloudSave : public Component {
 public:
  Ref<Text> localSave, cloudSave;
  // The parent of each is the panel that also holds the experience.
  Ref<Text> localLevelXPLevel, cloudLevelXPLevel;
  Ref<Text> localLevelXPValue, cloudLevelXPValue;
  PlayerSaveData cloudPlayer;

  void Show(PlayerSaveData player);
  void UseLocal();
  void UseCloud();

  void OnEnable() override;
};

}  // namespace game
