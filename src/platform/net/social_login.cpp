/*
 * Runs a browser login as two chained routines. Authorize opens the login page and waits for the
 * browser to reach a local listener; Redeem then trades the returned code for a token and asks
 * whose it is. Both report through Finish, which gives up the stored callback before calling it,
 * so a login reports at most once.
 */
#include "platform/net/social_login.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/log.h"
#include "platform/net/fetch.h"
#include "platform/net/loopback_listener.h"
#include "platform/net/url.h"
#include "platform/scene/time.h"
#include "platform/storage/encoding.h"

namespace platform {
namespace {

constexpr double kSecondsToLogIn = 600;
// 64 << 10 is 65536 bytes, far below the request's default limit; a longer answer ends as a
// network error.
constexpr std::size_t kMaxAnswerBytes = 64 << 10;

std::string NewSecret() { return Base64UrlEncode(SecureRandomBytes(32)); }

// Serves both as the query of the login page and as the body of the token request. Only values are
// escaped, so names must be plain: {"a", "x y"}, {"b", "1"} gives a=x%20y&b=1.
std::string Form(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string form;
  for (const auto& [name, value] : fields)
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, UrlEscape(value));
  return form;
}

// A printable text or a whole number of a JSON object, as text; "" for anything else.
std::string Member(const std::string& json, const char* key) {
  // Text that does not parse yields a discarded value, in which find returns end() as it does for
  // an array, so a malformed answer reads as a missing member.
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  const auto value = object.find(key);
  if (value == object.end()) return "";
  if (value->is_number_integer()) return value->dump();
  const std::string text = value->is_string() ? value->get<std::string>() : "";
  // The token ends up in a header line, so one line break or other unprintable character voids the
  // whole text.
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; }) ? text : "";
}

// Commas and white space both separate: "a,b c" gives three words. An empty text gives an empty
// list, on which Redeem's fallback relies.
std::vector<std::string> Words(std::string list) {
  std::ranges::replace(list, ',', ' ');
  std::istringstream words(list);
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

bool SocialLogin::IsSetUp() const {
  return !settings_.AuthorizeUrl.empty() && !settings_.TokenUrl.empty() && !settings_.UserUrl.empty() &&
         !settings_.ClientID.empty();
}

void SocialLogin::LogIn(std::vector<std::string> permissions, std::string farewell, Callback done) {
  // This must precede the new callback: it hands the earlier login its empty result. The other way
  // round, the new callback would be called at once and lost.
  Cancel();
  done_ = std::move(done);
  running_ = StartRoutine(Authorize(std::move(permissions), std::move(farewell)));
}

void SocialLogin::Cancel() {
  // The routine is stopped before the callback runs. With no login pending, done_ is empty and
  // nobody is called.
  running_.Stop();
  Finish(std::nullopt);
}

Routine SocialLogin::Authorize(std::vector<std::string> permissions, std::string farewell) {
  const std::optional<UrlOrigin> origin = ParseOrigin(settings_.AuthorizeUrl);
  if (!origin || !origin->IsSecureWeb()) co_return Fail("the address must use https");

  // The state goes through the browser and must come back unchanged. The verifier stays here until
  // the trade; the browser sees only its hash, so a code picked up on the way cannot be redeemed
  // without it.
  const std::string state = NewSecret();
  const std::string verifier = NewSecret();
  std::optional<LoopbackListener> listener(std::in_place, state, std::move(farewell));
  const std::string returnAddress = listener->Address();
  if (returnAddress.empty()) co_return Fail("there is no port for the browser to come back to");

  // An address that already holds "?x=1" is continued with "&", any other with "?".
  OpenLink(settings_.AuthorizeUrl + (settings_.AuthorizeUrl.find('?') == std::string::npos ? '?' : '&') +
           Form({{"response_type", "code"},
                 {"client_id", settings_.ClientID},
                 {"redirect_uri", returnAddress},
                 {"scope", fmt::format("{}", fmt::join(permissions, " "))},
                 {"state", state},
                 {"code_challenge", Base64UrlEncode(Sha256(verifier))},
                 {"code_challenge_method", "S256"}}));
  const double deadline = RealTime() + kSecondsToLogIn;
  co_await Until([&listener, deadline] { return listener->Visit() || RealTime() > deadline; });
  // Read before the reset, which destroys the listener. A visit that came just as the time ran out
  // still counts.
  std::optional<LoopbackListener::Query> visit = listener->Visit();
  listener.reset();
  if (!visit) co_return Fail("the browser did not come back");
  // The player has declined.
  if (!visit->contains("code")) co_return Finish(std::nullopt);

  // The server compares this return address with the one in the login request, so the text is kept
  // after the listener is gone.
  const std::string form = Form({{"grant_type", "authorization_code"},
                                 {"code", visit->at("code")},
                                 {"redirect_uri", returnAddress},
                                 {"client_id", settings_.ClientID},
                                 {"code_verifier", verifier}});
  co_await Redeem(form, permissions);
}

// Trades the browser's code for a token, and asks whose that is.
Routine SocialLogin::Redeem(std::string form, std::vector<std::string> permissions) {
  const HttpRequest trade{
      .Method = "POST",
      .Url = settings_.TokenUrl,
      .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}},
      .Body = std::move(form),
      .MaxBytes = kMaxAnswerBytes};
  // One answer serves both requests, so the token and its permissions are read out before the
  // second Fetch.
  HttpResponse answer;
  co_await Fetch(trade, &answer);
  if (!answer.Succeeded()) co_return Fail(answer.Error);
  AccessToken token{.TokenString = Member(answer.Body, "access_token"),
                    .Permissions = Words(Member(answer.Body, "scope"))};
  if (token.TokenString.empty()) co_return Fail("the answer holds no token");
  // A server names the permissions only when they differ from those asked for.
  if (token.Permissions.empty()) token.Permissions = std::move(permissions);

  const HttpRequest question{
      .Url = settings_.UserUrl,
      .Headers = {{"Authorization", "Bearer " + token.TokenString}, {"Accept", "application/json"}},
      .MaxBytes = kMaxAnswerBytes};
  co_await Fetch(question, &answer);
  if (!answer.Succeeded()) co_return Fail(answer.Error);
  token.UserId = Member(answer.Body, "id");
  // Some servers call it "id", others, as in OpenID Connect, "sub". A whole number such as 42
  // becomes the text "42".
  if (token.UserId.empty()) token.UserId = Member(answer.Body, "sub");
  if (token.UserId.empty()) co_return Fail("the answer names no user");
  Finish(token);
}

// The reason goes to the log alone; the callback cannot tell a failure from a cancelled login.
void SocialLogin::Fail(const std::string& reason) {
  LogWarning("The social login failed: {}", reason);
  Finish(std::nullopt);
}

void SocialLogin::Finish(const std::optional<AccessToken>& token) {
  // done_ is emptied first, so a callback that calls LogIn or Cancel is not called a second time,
  // and a callback stored by that new login is kept.
  if (const Callback done = std::exchange(done_, {})) done(token);
}

}  // namespace platform
