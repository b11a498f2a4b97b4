#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace platform {

struct BackendSettings {
  std::string Url;
  std::string TitleID;
};

struct BackendError {
  // One line for the log. It never holds the token or the ticket.
  std::string Report;
  // The service itself has turned the caller's credentials down, so asking again is of no use.
  bool Rejected = false;
};

// The service that keeps texts by key for each player's account. Every call ends in one of its two handlers, in a later
// frame. The session ticket never leaves this object, except towards the service.
class BackendClient : public Component {
 public:
  using UserData = std::map<std::string, std::string>;
  using OnFailure = std::function<void(const BackendError&)>;

  explicit BackendClient(BackendSettings settings) : settings_(std::move(settings)) {}

  bool IsSetUp() const { return !settings_.Url.empty() && !settings_.TitleID.empty(); }

  // Logs in with a social network's token, making the account if there is none. A failure is told no sooner than a
  // second later, so that a caller who tries again at once does not flood the service.
  void LogIn(std::string accessToken, std::function<void(const std::string& playerId)> done, OnFailure failed);
  // Forgets the ticket. Calls under way are never answered.
  void LogOut();

  void UpdateUserData(UserData data, std::function<void()> done, OnFailure failed);
  void GetUserData(std::string playerId, std::function<void(const UserData&)> done, OnFailure failed);

 private:
  HttpRequest Request(std::string_view operation, std::string body) const;
  template <typename Result>
  Routine Call(HttpRequest request, float failureDelay, std::function<void(const Result&)> done, OnFailure failed);
  BackendError Failure(const HttpResponse& response) const;

  BackendSettings settings_;
  std::string accessToken_;
  std::string ticket_;
};

}  // namespace platform
