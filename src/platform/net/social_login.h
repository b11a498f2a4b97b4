#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

struct SocialLoginSettings {
  std::string AuthorizeUrl;
  std::string TokenUrl;
  // It answers the bearer of a token with a JSON object whose "id" or "sub" names the user.
  std::string UserUrl;
  std::string ClientID;
};

struct AccessToken {
  std::string UserId;
  std::string TokenString;
  std::vector<std::string> Permissions;
};

// Logs the player in to a social network through the system's browser, by the OAuth 2 authorization-code flow for
// native programs (RFC 8252, with PKCE). The game runs on meanwhile.
class SocialLogin : public Component {
 public:
  // It gets nothing when the login was cancelled or has failed.
  using Callback = std::function<void(const std::optional<AccessToken>&)>;

  explicit SocialLogin(SocialLoginSettings settings) : settings_(std::move(settings)) {}

  bool IsSetUp() const;
  // Cancels the login under way, if there is one, and begins another. The browser shows `farewell` at the end.
  void LogIn(std::vector<std::string> permissions, std::string farewell, Callback done);
  void Cancel();

 private:
  Routine Authorize(std::vector<std::string> permissions, std::string farewell);
  Routine Redeem(std::string form, std::vector<std::string> permissions);
  void Fail(const std::string& reason);
  void Finish(const std::optional<AccessToken>& token);

  SocialLoginSettings settings_;
  Callback done_;
  RoutineHandle running_;
};

}  // namespace platform
