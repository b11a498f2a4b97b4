/*
 * Carries out web and file requests with libcurl without blocking the caller. Send only queues a
 * Transfer and returns its shared response. Each Poll starts the transfers that have no handle
 * yet, lets libcurl work on them, and passes finished ones to Finish, which fills in the response
 * or, through Redirect, sets the transfer up for another round. Done marks the end, in success or
 * failure, and Poll then drops the transfer. Nothing moves on unless Poll is called again and
 * again.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

#include "platform/base/error.h"
#include "platform/net/url.h"

namespace platform {
namespace {

constexpr int kMaxRedirects = 5;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

struct Transfer {
  HttpRequest Request;
  std::shared_ptr<HttpResponse> Response;
  int Redirects = 0;
  std::string Received;
  bool TooLong = false;
  // Members are destroyed from last to first, so the handle goes before the list that it points
  // to.
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> Headers;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> Handle;  // Empty until the transfer has started.

  void Fail(std::string reason) const { *Response = {.Done = true, .NetworkError = true, .Error = std::move(reason)}; }
};

// Returns nullopt to let a request pass. A line break within a header would start another header
// line. Start asks this for every address, redirected ones included.
Error Refusal(const HttpRequest& request, const std::optional<UrlOrigin>& origin) {
  const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  for (const auto& [name, value] : request.Headers) {
    if (breaksLine(name) || breaksLine(value)) return "a header holds a line break";
  }
  if (!origin) return "the address is malformed";
  if (origin->IsSecureWeb()) return std::nullopt;
  if (origin->Scheme == "file" && request.Method == "GET") return std::nullopt;
  return "the address must use https";
}

// Returning 0 for a chunk that does not fit makes libcurl stop the transfer. With a MaxBytes of 10
// and 8 bytes received, a chunk of 3 exceeds the 2 that are left. The subtraction cannot wrap,
// since Received never grows past MaxBytes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  transfer.TooLong = count > transfer.Request.MaxBytes - transfer.Received.size();
  if (transfer.TooLong) return 0;
  transfer.Received.append(bytes, count);
  return count;
}

void Prepare(Transfer& transfer, const UrlOrigin& origin) {
  const HttpRequest& request = transfer.Request;
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // Saves a round trip before a long body.
  for (const auto& [name, value] : request.Headers) {
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }
  transfer.Headers.reset(headers);
  transfer.Handle.reset(curl_easy_init());

  CURL* handle = transfer.Handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  // To libcurl 0 means no time limit, so 0.0004 seconds becomes 1 millisecond and not 0. A
  // redirect gets a new handle, and with it the whole time again.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.TimeoutSeconds * 1000)));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a slow name server.
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  if (origin.IsLoopback()) curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
  if (request.Method == "HEAD") {
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  } else if (request.Method != "GET") {
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    // libcurl does not copy the body, so the Transfer must keep it in place until the end. The
    // size set above lets the body hold zero bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.data());
  }
}

// Points the transfer at a new address, to be started again. Redirects are followed here and not by libcurl, so that
// every step passes the same checks as the first.
void Redirect(Transfer& transfer, std::string url) {
  const std::optional<UrlOrigin> from = ParseOrigin(transfer.Request.Url);
  const std::optional<UrlOrigin> to = ParseOrigin(url);
  // Five redirects are followed; the sixth fails.
  if (++transfer.Redirects > kMaxRedirects) return transfer.Fail("too many redirects");
  if (!from || !to || (to->Scheme != "https" && to->Scheme != from->Scheme)) {
    return transfer.Fail("redirected to an unsafe address");
  }
  // Headers may hold credentials meant for the first server, such as a session ticket, so they do
  // not go on to another origin.
  if (to != from) transfer.Request.Headers.clear();
  transfer.Request.Url = std::move(url);
  transfer.Received.clear();
  transfer.Handle.reset();
}

void Finish(Transfer& transfer, CURLcode result) {
  if (transfer.TooLong) return transfer.Fail("the answer is too long");
  if (result != CURLE_OK) return transfer.Fail(curl_easy_strerror(result));

  char* location = nullptr;
  curl_easy_getinfo(transfer.Handle.get(), CURLINFO_REDIRECT_URL, &location);
  // Redirect takes the address as a string of its own, because `location` belongs to the handle
  // that it frees. Methods other than GET are not redirected: their 3xx status becomes an
  // HttpError.
  if (location && transfer.Request.Method == "GET") return Redirect(transfer, location);

  long status = 0;
  curl_easy_getinfo(transfer.Handle.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status == 0) status = 200;  // A file has no status.
  const bool failed = status < 200 || status > 299;
  *transfer.Response = {.Done = true,
                        .HttpError = failed,
                        .Status = static_cast<int>(status),
                        .Error = failed ? fmt::format("HTTP status {}", status) : "",
                        .Body = std::move(transfer.Received)};
}

class CurlHttp : public Http {
 public:
  ~CurlHttp() override {
    // A handle has to leave the multi handle before it is cleaned up. Whoever still holds a
    // response sees it end with an error instead of waiting for ever.
    for (const Transfer& transfer : transfers_) {
      if (transfer.Handle) curl_multi_remove_handle(multi_.get(), transfer.Handle.get());
      transfer.Fail("the request was abandoned");
    }
  }

  // A refused address is not reported here but through the response, at the next Poll.
  std::shared_ptr<HttpResponse> Send(HttpRequest request) override {
    transfers_.push_back({.Request = std::move(request), .Response = std::make_shared<HttpResponse>()});
    return transfers_.back().Response;
  }

  void Poll() override {
    if (transfers_.empty()) return;
    if (!multi_) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_.reset(curl_multi_init());
    }
    for (Transfer& transfer : transfers_) {
      if (!transfer.Handle) Start(transfer);
    }

    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      // The message is no longer valid once its handle has been removed, so both values are taken
      // out first.
      CURL* const handle = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_.get(), handle);
      Finish(*std::ranges::find(transfers_, handle, [](const Transfer& t) { return t.Handle.get(); }), result);
    }
    transfers_.remove_if([](const Transfer& transfer) { return transfer.Response->Done; });
  }

 private:
  void Start(Transfer& transfer) {
    const std::optional<UrlOrigin> origin = ParseOrigin(transfer.Request.Url);
    if (const Error refusal = Refusal(transfer.Request, origin)) return transfer.Fail(*refusal);
    Prepare(transfer, *origin);
    const CURLMcode result = curl_multi_add_handle(multi_.get(), transfer.Handle.get());
    if (result != CURLM_OK) transfer.Fail(curl_multi_strerror(result));
  }

  std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi_;
  std::list<Transfer> transfers_;  // A list, since libcurl holds pointers into its elements.
};

}  // namespace

std::unique_ptr<Http> MakeHttpClient() { return std::make_unique<CurlHttp>(); }

std::string UrlEscape(std::string_view text) {
  // Given a length of 0, curl_easy_escape would measure the text with strlen, which a string_view
  // need not allow.
  if (text.empty()) return {};
  const std::unique_ptr<char, Releaser<curl_free>> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped.get();
}

// Escapes each part by itself, so that the slashes between them stay: "/data/a b" adds "/data" and
// then "/a%20b".
std::string FileUrl(const std::filesystem::path& path) {
  std::error_code error;
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(path, error).relative_path()) url += '/' + UrlEscape(part.string());
  return url;
}

}  // namespace platform
