#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string Method = "GET";
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  float TimeoutSeconds = 30;
  std::size_t MaxBytes = std::size_t{16} << 20;  // A longer answer is a network error.
};

// The other fields mean nothing until Done is set.
struct HttpResponse {
  bool Done = false;
  bool NetworkError = false;  // No whole answer came, or the address was refused. The body is empty.
  bool HttpError = false;     // The server answered with a status outside 200 to 299. The body is its answer.
  int Status = 0;             // It is 200 for a file that was read.
  std::string Error;          // It says what failed, and never quotes the address, which may hold a secret.
  std::string Body;

  bool Succeeded() const { return Done && !NetworkError && !HttpError; }
};

// Requests that never block a frame.
class Http {
 public:
  virtual ~Http() = default;

  // Starts a request. A later Poll completes the response; the request goes on even if nobody keeps it.
  virtual std::shared_ptr<HttpResponse> Send(HttpRequest request) = 0;

  // Moves the requests along. Call it once a frame.
  virtual void Poll() = 0;
};

// Returns the real client, which costs nothing until its first request. It takes https addresses, whose certificates it
// verifies; plain http only to this computer; and file addresses, for GET. A GET follows a few redirects under the same
// rules, but never to a file or from https to http, and its headers do not go along to another server. Requests that
// are still running when the client is destroyed end as network errors.
std::unique_ptr<Http> MakeHttpClient();

// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

// Returns the file:// address of a path.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace platform
