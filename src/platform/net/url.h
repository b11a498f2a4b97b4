#pragma once

#include <optional>
#include <string>

namespace platform {

// The parts of an address that decide whether it may be trusted.
struct UrlOrigin {
  std::string Scheme;
  std::string Host;
  std::string Port;

  // Tells whether the host is this computer.
  bool IsLoopback() const;
  // Nobody can listen in: it is https, or plain http to this computer.
  bool IsSecureWeb() const { return Scheme == "https" || (Scheme == "http" && IsLoopback()); }

  bool operator==(const UrlOrigin&) const = default;
};

// Reads an address exactly as the HTTP client will. It returns nothing for one that is malformed or has no scheme.
std::optional<UrlOrigin> ParseOrigin(const std::string& url);

}  // namespace platform
