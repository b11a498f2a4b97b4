/*
 * Runs the HTTP client against servers on the loopback address and checks what it sends, which
 * errors it reports and which addresses it refuses. HttpTest sets up its routes first and then has
 * a Listening serve them on a thread of its own. Fetch sends one request and polls the client
 * until the response is done.
 */
#include "platform/net/http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/scratch_folder.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Runs a server on a free loopback port for as long as it lives.
class Listening {
 public:
  // Members are initialised in the order of their declaration, so the port is bound before the
  // thread begins to listen on it. Waiting until the server runs keeps a request or a stop from
  // coming too early.
  explicit Listening(httplib::Server& server)
      : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind return. Without it the thread's destructor, which joins, would wait
  // forever.
  ~Listening() { server_.stop(); }

  int Port() const { return port_; }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

// The response is filled in while the client is polled. The loop has no limit of its own, so it
// relies on the request coming to an end, if need be by its timeout.
HttpResponse Fetch(HttpRequest request) {
  const std::unique_ptr<Http> http = MakeHttpClient();
  const std::shared_ptr<HttpResponse> response = http->Send(std::move(request));
  while (!response->Done) {
    http->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return *response;
}

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    const auto echo = [](const Request& request, Response& response) {
      response.body = request.method + "|" + request.get_header_value("X-Ticket") + "|" + request.body;
    };
    server_.Get("/echo", echo).Post("/echo", echo);
    server_.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    server_.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
    // Holds the request until the test is over. A promise gives out its future once, so a test can
    // ask for this route one time.
    server_.Get("/slow", [this](const Request&, Response&) { testOver_.get_future().wait(); });
    server_.Get("/denied", [](const Request&, Response& out) {
      out.status = 403;
      out.body = "why";
    });
    listening_.emplace(server_);
  }
  // Runs before the members are destroyed and lets a waiting /slow handler go. Otherwise stopping
  // the server would wait for that handler without end.
  ~HttpTest() override { testOver_.set_value(); }

  std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const {
    return fmt::format("http://{}:{}{}", host, listening_->Port(), path);
  }

  HttpResponse FetchByRedirect(const std::string& url) const {
    return Fetch({.Url = Url("/go?to=" + UrlEscape(url)), .Headers = {{"X-Ticket", "t"}}});
  }

  // Members are destroyed in reverse order: the listening thread ends first, while the server and
  // the promise that its handlers use still exist.
  std::promise<void> testOver_;
  httplib::Server server_;
  std::optional<Listening> listening_;
};

TEST_F(HttpTest, CarriesHeadersAndBytesAndTellsServerErrorsApart) {
  // The length is given because the text holds a zero byte, at which it would otherwise end.
  const std::string bytes("a\0b", 3);
  const HttpResponse posted =
      Fetch({.Method = "POST", .Url = Url("/echo"), .Headers = {{"X-Ticket", "t"}}, .Body = bytes});
  EXPECT_TRUE(posted.Succeeded());
  EXPECT_EQ(posted.Body, "POST|t|" + bytes);

  const HttpResponse denied = Fetch({.Url = Url("/denied")});
  // A 403 is still an answer: it sets HttpError and keeps its status and body, while NetworkError
  // stays for requests without a usable answer.
  EXPECT_TRUE(denied.HttpError && !denied.NetworkError);
  EXPECT_EQ(denied.Status, 403);
  EXPECT_EQ(denied.Body, "why");
}

TEST_F(HttpTest, UnsafeAndEndlessRequestsAreNetworkErrors) {
  // Plain http works for the loopback hosts that this fixture serves and is refused for others.
  // One host here merely begins with the loopback address, and in another "localhost" is the user
  // name before the @, so both count as foreign. For the size limit, /echo answers "GET||", which
  // is 5 bytes and so one more than the 4 allowed.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.Url = ""}, "malformed"},
      {{.Url = "http://farm.invalid/"}, "https"},
      {{.Url = "http://127.0.0.1.farm.invalid/"}, "https"},
      {{.Url = "http://localhost@farm.invalid/"}, "https"},
      {{.Url = "ftp://127.0.0.1/"}, "https"},
      {{.Url = Url("/echo"), .Headers = {{"A", "b\r\nC: d"}}}, "line break"},
      {{.Url = Url("/echo"), .MaxBytes = 4}, "too long"},
      {{.Url = Url("/slow"), .TimeoutSeconds = 0.1f}, "Timeout"},
      {{.Url = Url("/loop")}, "redirects"},
  };
  for (const auto& [request, complaint] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.NetworkError) << request.Url;
    EXPECT_THAT(response.Error, HasSubstr(complaint)) << request.Url;
  }
}

TEST_F(HttpTest, RedirectsKeepHeadersFromOtherServersAndNeverReachFiles) {
  EXPECT_EQ(FetchByRedirect("/echo").Body, "GET|t|");
  // The same server under another host name counts as a different one, so the ticket header is
  // left out after the redirect.
  EXPECT_EQ(FetchByRedirect(Url("/echo", "localhost")).Body, "GET||");
  EXPECT_THAT(FetchByRedirect("http://farm.invalid/").Error, HasSubstr("https"));

  const ScratchFolder folder;
  folder.Write("a b#%.txt", "local");
  // A space, # and % cannot stand as they are in a URL, so the file is found only if FileUrl
  // escapes them and the client turns them back.
  const std::string file = FileUrl(folder / "a b#%.txt");
  EXPECT_EQ(Fetch({.Url = file}).Body, "local");
  EXPECT_TRUE(Fetch({.Url = file + "x"}).NetworkError);
  // The same file can be fetched when asked for directly, but not when a server redirects to it.
  EXPECT_THAT(FetchByRedirect(file).Error, HasSubstr("unsafe"));
}

TEST(Https, AnUntrustedCertificateIsRefused) {
  const ScratchFolder folder;
  // The certificate is signed by itself and made out to localhost, so the host name matches and it
  // is the missing trust in its issuer that the client must report.
  const std::string command = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
      "-keyout key -out certificate 2>/dev/null",
      folder.Path().string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer server((folder / "certificate").c_str(), (folder / "key").c_str());
  const Listening listening(server);
  EXPECT_THAT(Fetch({.Url = fmt::format("https://localhost:{}/", listening.Port())}).Error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace platform
