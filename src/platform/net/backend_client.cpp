/*
 * Sends each operation as a JSON POST and hands the parsed answer, or a short report of what went
 * wrong, to one of two handlers. The public methods build a request from a small record whose
 * Fields names the JSON keys, then start Call as a routine, which awaits the response and picks
 * the handler. A login has to succeed before later requests carry a ticket, and LogOut forgets it
 * again.
 */
#include "platform/net/backend_client.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/net/fetch.h"
#include "platform/storage/json_record.h"

namespace platform {
namespace {

constexpr float kFailedLoginSeconds = 1;
constexpr std::size_t kMaxAnswerBytes = 4 << 20;
constexpr std::size_t kMaxReportBytes = 300;

struct LoginRequest {
  std::string TitleId, AccessToken;
  bool CreateAccount = true;
  void Fields(Archive& a) {
    a("TitleId", TitleId);
    a("AccessToken", AccessToken);
    a("CreateAccount", CreateAccount);
  }
};

struct LoginResult {
  std::string PlayerId, SessionTicket;
  void Fields(Archive& a) {
    a("PlayFabId", PlayerId);
    a("SessionTicket", SessionTicket);
    // Without both values a login is of no use, so an answer that lacks one is made a parse
    // failure and reaches the failure handler.
    if (PlayerId.empty() || SessionTicket.empty()) a.Fail("incomplete");
  }
};

struct UpdateRequest {
  BackendClient::UserData Data;
  void Fields(Archive& a) { a("Data", Data); }
};

struct UpdateResult {
  void Fields(Archive&) {}
};

struct ReadRequest {
  std::string PlayerId;
  void Fields(Archive& a) { a("PlayFabId", PlayerId); }
};

struct ReadResult {
  struct Entry {
    std::string Value;
    void Fields(Archive& a) { a("Value", Value); }
  };
  std::map<std::string, Entry> Data;
  void Fields(Archive& a) { a("Data", Data); }
};

template <typename Result>
struct Answer {
  Result Data;
  void Fields(Archive& a) { a.Required("data", Data); }
};

struct Refusal {
  std::string Name, Message;
  void Fields(Archive& a) {
    a.Required("error", Name);
    a("errorMessage", Message);
  }
};

// The search goes on behind each mask; otherwise a secret of "*" would be found in its own mask
// for ever. An empty secret, such as the ticket before a login, would match everywhere and is left
// alone.
void Conceal(std::string& text, const std::string& secret) {
  constexpr std::string_view kMask = "***";
  if (secret.empty()) return;
  for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size()))
    text.replace(at, secret.size(), kMask);
}

}  // namespace

// A successful response is not enough for `done`: its body must parse too, which is when FromJson
// returns no error. Only the way to `failed` waits for failureDelay.
template <typename Result>
Routine BackendClient::Call(HttpRequest request, float failureDelay, std::function<void(const Result&)> done,
                            OnFailure failed) {
  HttpResponse response;
  co_await Fetch(request, &response);
  Answer<Result> answer;
  if (response.Succeeded() && !FromJson(response.Body, answer)) co_return done(answer.Data);
  co_await RealSeconds(failureDelay);
  failed(Failure(response));
}

void BackendClient::LogIn(std::string accessToken, std::function<void(const std::string&)> done, OnFailure failed) {
  accessToken_ = std::move(accessToken);
  // Cleared before the request is built, so that a new login does not carry the old ticket.
  ticket_.clear();
  const auto keepTicket = [this, done](const LoginResult& result) {
    // Stored before `done` runs, so that the handler can start the other operations at once.
    ticket_ = result.SessionTicket;
    done(result.PlayerId);
  };
  const HttpRequest request = Request("LoginWithFacebook", ToJson(LoginRequest{settings_.TitleID, accessToken_}));
  StartRoutine(Call<LoginResult>(request, kFailedLoginSeconds, keepTicket, std::move(failed)));
}

void BackendClient::LogOut() {
  // A login still under way would otherwise set the ticket again after it has been cleared.
  StopRoutines();
  accessToken_.clear();
  ticket_.clear();
}

void BackendClient::UpdateUserData(UserData data, std::function<void()> done, OnFailure failed) {
  const HttpRequest request = Request("UpdateUserData", ToJson(UpdateRequest{std::move(data)}));
  StartRoutine(Call<UpdateResult>(
      request, 0, [done](const UpdateResult&) { done(); }, std::move(failed)));
}

void BackendClient::GetUserData(std::string playerId, std::function<void(const UserData&)> done, OnFailure failed) {
  const auto flatten = [done](const ReadResult& result) {
    UserData data;
    for (const auto& [key, entry] : result.Data) data[key] = entry.Value;
    done(data);
  };
  const HttpRequest request = Request("GetUserData", ToJson(ReadRequest{std::move(playerId)}));
  StartRoutine(Call<ReadResult>(request, 0, flatten, std::move(failed)));
}

HttpRequest BackendClient::Request(std::string_view operation, std::string body) const {
  std::string_view base = settings_.Url;
  if (base.ends_with('/')) base.remove_suffix(1);
  HttpRequest request{.Method = "POST",
                      .Url = fmt::format("{}/Client/{}", base, operation),
                      .Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
                      .Body = std::move(body),
                      .MaxBytes = kMaxAnswerBytes};
  if (!ticket_.empty()) request.Headers.emplace_back("X-Authorization", ticket_);
  return request;
}

BackendError BackendClient::Failure(const HttpResponse& response) const {
  // What the parser has to say is left out, since it may quote the ticket.
  if (response.Succeeded()) return {"the answer is malformed"};
  Refusal refusal;
  // Without a readable refusal, as when the connection failed, the response's own error is
  // reported and Rejected stays false.
  if (FromJson(response.Body, refusal)) return {response.Error};

  std::string report = fmt::format("{}: {}", refusal.Name, refusal.Message);
  Conceal(report, accessToken_);
  Conceal(report, ticket_);
  // Cutting comes after concealing, since a secret cut in half would no longer be found.
  report.resize(std::min(report.size(), kMaxReportBytes));
  // Taken as a signed char, a byte above 127 would be negative and pass for a control character.
  std::ranges::replace_if(
      report, [](unsigned char c) { return c < ' '; }, ' ');
  return {report, response.Status == 400 || response.Status == 401 || response.Status == 403};
}

}  // namespace platform
