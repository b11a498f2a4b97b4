#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace platform {
struct BackendError;
}

namespace game {

// The login to the back end, made with the token of the social login. It never tries again by itself.
class PlayFabUtils {
 public:
  inline static bool& TryingToConnect = PerRun<bool>();
  inline static bool& Connected = PerRun<bool>();

  // There is a back end, and the player has a token to show it.
  static bool CanConnect();
  // Starts a login, unless one is under way.
  static void Connect();
  // Ends the session, and drops a login that is under way.
  static void Disconnect();

  static void OnPlayfabFacebookAuthComplete(const std::string& playerId);
  static void OnPlayfabFacebookAuthFailed(const BackendError& error);
  static void SetMessage(std::string_view message, bool error = false);
};

}  // namespace game
