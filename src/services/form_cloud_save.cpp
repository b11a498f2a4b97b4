/*
 * Puts two saved games side by side in a dialog and makes the chosen one the current game. Show
 * stores the cloud copy, OnEnable describes both games, and either choice ends in UseLocal, which
 * keeps whatever game is current by then and closes the dialog.
 */
#include "services/form_cloud_save.h"

#include <utility>

#include "core/dialogs.h"
#include "core/main.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "services/cloud_save_manager.h"

namespace game {
namespace {

void Describe(const PlayerSaveData& game, Text* time, Text* level, Text* experience) {
  // A tick count below 1 means that nothing was saved: the date gives way to a notice, and the
  // panel with level and experience is hidden.
  const bool saved = game.SaveDateTime >= 1;
  const DateTime at = DateTimeFromTicks(game.SaveDateTime);
  const std::string clock = fmt::format("{:02}:{:02}:{:02}", at.Hour, at.Minute, at.Second);
  time->Set(saved ? Format(Translate("cloud_date"), at.Day, at.Month, at.Year, clock) : Translate("cloud_nosave"));
  level->Owner()->Parent()->SetActive(saved);
  level->Set(std::to_string(game.XPLevel));
  experience->Set(std::to_string(game.XP));
}

}  // namespace

void formCloudSave::Show(PlayerSaveData player) {
  // The copy has to be in place before the dialog opens, since OnEnable reads it.
  cloudPlayer = std::move(player);
  Dialogs::ShowDialog(Owner());
}

void formCloudSave::OnEnable() {
  Describe(PlayerData(), localSave, localLevelXPLevel, localLevelXPValue);
  Describe(cloudPlayer, cloudSave, cloudLevelXPLevel, cloudLevelXPValue);
}

void formCloudSave::UseLocal() {
  Main::main->CloudSaveManager->KeepCurrentGame();
  Dialogs::CloseDialog(Owner());
}

void formCloudSave::UseCloud() {
  Player player = Main::main->player();
  // The exchange puts the cloud copy in and hands back the old save, from which the login fields
  // are then restored.
  const PlayerSaveData replaced = std::exchange(player.SaveData, cloudPlayer);
  // The login belongs to this device, whatever the copy says.
  player.SaveData.FacebookUserID = replaced.FacebookUserID;
  player.SaveData.FacebookToken = replaced.FacebookToken;
  player.SaveData.PlayFabID = replaced.PlayFabID;
  Main::main->AdoptPlayer(std::move(player));
  // The cloud copy is the current game by now, so keeping the current game keeps that copy.
  UseLocal();
}

}  // namespace game
