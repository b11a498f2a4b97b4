/*
 * Logs the player in to the back end with the stored social token and records the outcome in two
 * flags. Connect sets TryingToConnect, and one of the two callbacks or Disconnect clears it.
 */
#include "services/play_fab_utils.h"

#include <utility>

#include "core/main.h"
#include "platform/net/backend_client.h"

namespace game {

bool PlayFabUtils::CanConnect() { return Main::main->Backend->IsSetUp() && PlayerData().TemDadosFacebook(); }

void PlayFabUtils::Connect() {
  // The order matters: when no connection is possible, the flag stays untouched. Otherwise it is
  // set and its old value tells whether a login was already running.
  if (!CanConnect() || std::exchange(TryingToConnect, true)) return;
  Main::main->Backend->LogIn(PlayerData().FacebookToken, OnPlayfabFacebookAuthComplete, OnPlayfabFacebookAuthFailed);
}

void PlayFabUtils::Disconnect() {
  Main::main->Backend->LogOut();
  TryingToConnect = false;
  Connected = false;
}

void PlayFabUtils::OnPlayfabFacebookAuthComplete(const std::string& playerId) {
  TryingToConnect = false;
  SetMessage("Back-end login completed");
  PlayerData().PlayFabID = playerId;
  Connected = true;
}

void PlayFabUtils::OnPlayfabFacebookAuthFailed(const BackendError& error) {
  // Clearing the flag lets a later Connect try again; only a rejected login also discards the
  // token, so other failures can be retried with the same one.
  TryingToConnect = false;
  SetMessage("PlayFab Facebook Auth Failed: " + error.Report, true);
  Connected = false;
  // That brings the menu's login button back.
  if (error.Rejected) PlayerData().ForgetAccessToken();
}

void PlayFabUtils::SetMessage(std::string_view message, bool error) {
  Log(error ? LogLevel::Error : LogLevel::Info, message);
}

}  // namespace game
