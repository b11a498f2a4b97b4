/*
 * Plays a social network and a game back end on a local HTTP server, so that login and cloud saves
 * can be tested without leaving the machine. A login passes through the authorize, token and user
 * addresses, then the back end swaps the token for a ticket, which reading and writing the copy
 * require. Each step checks what the one before it handed out and answers 401 to anything else.
 * Requests are handled while the test goes on running, so the state they share is guarded by one
 * mutex.
 */
#pragma once

#include <condition_variable>

#include "platform/storage/encoding.h"
#include "platform/storage/json_record.h"
#include "services/online.h"

namespace game {

// The social network and the back end, with one account. Both insist on their protocols.
class AccountServer {
 public:
  // Both share their beginning, which lets a test look for either one with a single search.
  static constexpr char kToken[] = "secret-token-7f3a", kTicket[] = "secret-ticket-91c2";
  static constexpr char kLogin[] = "/Client/LoginWithFacebook", kRead[] = "/Client/GetUserData",
                        kWrite[] = "/Client/UpdateUserData";

  AccountServer() {
    ServeSocialNetwork();
    ServeBackend();
  }
  // Frees a read that is still being held; its handler would otherwise wait for good while the
  // server is taken down.
  ~AccountServer() { HoldReads(false); }

  // Lets a test replace the answer at an address or count the visits to it.
  LocalServer& Http() { return http_; }

  // A different seed stands for a different device. The options keep a pointer to this server,
  // which must therefore outlive the sessions that use them.
  SessionOptions Device(std::uint64_t seed = 1) const {
    return {.Seed = seed, .Configure = [this](GameConfig& config) {
              config.SocialAuthorizeUrl = http_.Url("/authorize");
              config.SocialTokenUrl = http_.Url("/token");
              config.SocialUserUrl = http_.Url("/me");
              config.SocialClientID = "farm-client";
              config.BackendUrl = http_.Url("/");
              config.BackendTitleID = "FARM";
            }};
  }

  // The value under "Save", or "".
  std::string Copy() {
    const std::lock_guard lock(mutex_);
    return copy_;
  }
  void SetCopy(std::string copy) {
    const std::lock_guard lock(mutex_);
    copy_ = std::move(copy);
  }
  // Makes reads of the user data wait.
  void HoldReads(bool hold) {
    const std::lock_guard lock(mutex_);
    holding_ = hold;
    // Waking the waiters when a hold begins changes nothing, since they look at holding_ again
    // before they go on.
    released_.notify_all();
  }

  // Visits an address as a browser does, and gives the last status, or 0 when nobody is there.
  static int Browse(const std::string& link) {
    // The search starts behind the scheme's two slashes and so finds the first slash of the path.
    // A link must have a path, as the split below throws without one.
    const std::size_t path = link.find('/', std::string_view("http://").size());
    httplib::Client browser(link.substr(0, path));
    // The link is escaped already; escaping it again would change the code and the state it
    // carries.
    browser.set_url_encode(false);
    const httplib::Result page = browser.Get(link.substr(path));
    if (page && page->status == 303) return Browse(page->body);
    return page ? page->status : 0;
  }

 private:
  using Request = httplib::Request;
  using Response = httplib::Response;

  struct Upload {
    std::map<std::string, std::string> Data;
    void Fields(Archive& a) { a("Data", Data); }
  };
  // Wraps the copy for the answer, so that ToJson escapes the quotes inside it.
  struct Entry {
    std::string Value;
    void Fields(Archive& a) { a("Value", Value); }
  };

  // Takes the fault, not the requirement, and returns true when it has refused, so that the
  // handler can stop.
  static bool Refuse(bool condition, Response& response) {
    if (!condition) return false;
    response.status = 401;
    response.body = R"({"error": "NotAuthenticated", "errorMessage": "Who are you?"})";
    return true;
  }

  void ServeSocialNetwork() {
    http_.Serve("/authorize", [this](const Request& in, Response& out) {
      const auto field = [&in](const char* name) { return in.get_param_value(name); };
      if (Refuse(field("response_type") != "code" || field("client_id") != "farm-client" ||
                     field("scope") != "public_profile email" || field("code_challenge_method") != "S256",
                 out))
        return;
      const std::lock_guard lock(mutex_);
      // Kept for the token request, which has to prove that it comes from the same login.
      challenge_ = field("code_challenge");
      returnAddress_ = field("redirect_uri");
      // The address goes in the body, since the library's client would unescape a header.
      out.status = 303;
      // The code travels escaped, and the token address accepts only "a+code", so the game must
      // unescape it. The state goes back for the game to recognise its own login.
      out.body = returnAddress_ + "?code=a%2Bcode&state=" + field("state");
    });
    http_.Serve("/token", [this](const Request& in, Response& out) {
      const auto field = [&in](const char* name) { return in.get_param_value(name); };
      const std::lock_guard lock(mutex_);
      // The hash of the verifier must equal the challenge sent earlier, and the return address
      // must be the same as then.
      if (Refuse(field("grant_type") != "authorization_code" || field("code") != "a+code" ||
                     field("redirect_uri") != returnAddress_ ||
                     Base64UrlEncode(Sha256(field("code_verifier"))) != challenge_,
                 out))
        return;
      out.body = fmt::format(R"({{"access_token": "{}", "token_type": "bearer"}})", kToken);
    });
    http_.Serve("/me", [](const Request& in, Response& out) {
      // The id is sent as a bare number rather than as a string, and the game has to cope with
      // that.
      if (!Refuse(in.get_header_value("Authorization") != fmt::format("Bearer {}", kToken), out))
        out.body = R"({"id": 4711})";
    });
  }

  void ServeBackend() {
    http_.Serve(kLogin, [](const Request& in, Response& out) {
      // The body is compared as text, so the order of the fields and the spacing count too.
      if (Refuse(in.body != fmt::format(R"({{"TitleId":"FARM","AccessToken":"{}","CreateAccount":true}})", kToken),
                 out))
        return;
      out.body = fmt::format(R"({{"data": {{"PlayFabId": "P1", "SessionTicket": "{}"}}}})", kTicket);
    });
    http_.Serve(kWrite, [this](const Request& in, Response& out) {
      Upload upload;
      // FromJson yields something true when the body cannot be read, which is refused like a wrong
      // ticket.
      if (Refuse(in.get_header_value("X-Authorization") != kTicket || FromJson(in.body, upload), out)) return;
      // Without a "Save" field this stores an empty copy. SetCopy takes the mutex itself, so it
      // must not be held here.
      SetCopy(upload.Data["Save"]);
      out.body = R"({"data": {"DataVersion": 2}})";
    });
    http_.Serve(kRead, [this](const Request& in, Response& out) {
      if (Refuse(in.get_header_value("X-Authorization") != kTicket || in.body != R"({"PlayFabId":"P1"})", out)) return;
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so a test can still change the copy while a read is held; the
      // answer then carries the newer one.
      released_.wait(lock, [this] { return !holding_; });
      // An empty copy gives an empty "Data" object, as for an account that has never saved.
      out.body = R"({"data": {"Data": {)" + (copy_.empty() ? "" : R"("Save": )" + ToJson(Entry{copy_})) + "}}}";
    });
  }

  std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  std::string challenge_, returnAddress_, copy_;
  // Declared last and so destroyed first, while the mutex and the strings its handlers use still
  // exist.
  LocalServer http_;
};

}  // namespace game
