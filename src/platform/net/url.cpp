/*
 * Splits an address into scheme, host and port with libcurl's own parser, and tells whether a host
 * is this computer.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

std::string Part(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  // An https address without a port gives "443", so it equals one that spells the port out. A part
  // that cannot be had stays "".
  curl_url_get(url, which, &text, CURLU_DEFAULT_PORT);
  std::string part = text ? text : "";
  curl_free(text);
  return part;
}

}  // namespace

bool UrlOrigin::IsLoopback() const {
  in_addr address;
  if (inet_pton(AF_INET, Host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return Host == "localhost" || Host == "[::1]";
}

std::optional<UrlOrigin> ParseOrigin(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // c_str() would end at the zero byte, and curl would judge a shorter text than the string holds.
  if (url.find('\0') != std::string::npos) return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  return UrlOrigin{Part(parsed.get(), CURLUPART_SCHEME), Part(parsed.get(), CURLUPART_HOST),
                   Part(parsed.get(), CURLUPART_PORT)};
}

}  // namespace platform
