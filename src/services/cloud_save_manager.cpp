#include "services/cloud_save_manager.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/main_menu.h"
#include "core/player_save_data.h"
#include "platform/net/backend_client.h"
#include "services/cloud_save_data.h"
#include "services/form_cloud_save.h"
#include "services/play_fab_utils.h"

namespace game {
namespace {

constexpr char kSaveKey[] = "Save";

bool InMainMenu() { return MainMenu::instance && !MainMenu::instance->IsLeaving() && !LoadingScreen::LoadingNow; }

}  // namespace

void CloudSaveManager::OnCreate() { loadedSaveTime_ = PlayerData().SaveDateTime; }

void CloudSaveManager::SaveNow() {
  if (mayUpload_ && !PlayerData().FacebookUserID.empty()) CloudSave();
}

void CloudSaveManager::CloudSave() {
  Main::main->Backend->UpdateUserData(
      {{kSaveKey, CloudSaveData::Encode(PlayerData())}}, [] { LogInfo("Successfully updated user data"); },
      [](const BackendError& error) { LogInfo("{}", error.Report); });
}

void CloudSaveManager::CheckSaveFromCloudNow() { StartRoutine(CheckSaveFromCloud()); }

Routine CloudSaveManager::CheckSaveFromCloud() {
  while (!PlayFabUtils::Connected) {
    if (!PlayFabUtils::CanConnect()) co_return;
    PlayFabUtils::Connect();
    co_await Seconds(1);
  }
  Main::main->Backend->GetUserData(
      PlayerData().PlayFabID,
      [this, asked = choices_](const BackendClient::UserData& data) {
        if (asked == choices_) Compare(data);
      },
      [](const BackendError& error) {
        LogInfo("Got error retrieving user data:");
        LogInfo("{}", error.Report);
      });
}

void CloudSaveManager::Compare(const BackendClient::UserData& userData) {
  std::optional<PlayerSaveData> cloud;
  if (const auto entry = userData.find(kSaveKey); entry != userData.end()) {
    cloud = CloudSaveData::Decode(entry->second);
    if (!cloud) LogWarning("The cloud copy of the game is damaged, and is not offered");
  }
  const PlayerSaveData& local = PlayerData();
  const std::int64_t localTime = mayUpload_ ? local.SaveDateTime : std::min(local.SaveDateTime, loadedSaveTime_);
  mayUpload_ = !cloud || (cloud->SaveDateTime <= localTime && cloud->GUID == local.GUID);
  if (!mayUpload_) StartRoutine(Offer(std::move(*cloud)));
}

// Elsewhere the farm would write its items into whichever record was chosen. The next visit of the menu asks again.
Routine CloudSaveManager::Offer(PlayerSaveData cloud) {
  co_await Until([] { return !InMainMenu() || !Dialogs::IsThereAnyVisible(); });
  if (InMainMenu()) formCloudSave->Show(std::move(cloud));
}

void CloudSaveManager::KeepCurrentGame() {
  StopRoutines();
  ++choices_;
  mayUpload_ = true;
  Main::main->SaveNow();
}

void CloudSaveManager::ForgetAccount() {
  StopRoutines();
  mayUpload_ = false;
  PlayFabUtils::Disconnect();
}

}  // namespace game
