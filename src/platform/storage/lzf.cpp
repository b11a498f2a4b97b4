#include "platform/storage/lzf.h"

#include <algorithm>
#include <cerrno>

extern "C" {
#include <lzf.h>
}

namespace platform {

std::string LzfCompress(std::string_view bytes) {
  if (bytes.empty()) return {};
  // At worst the format adds one byte to every 32.
  std::string packed(bytes.size() + bytes.size() / 16 + 64, '\0');
  // The library looks at two bytes even when given one; a string's terminator makes that safe.
  const std::string terminated(bytes);
  packed.resize(lzf_compress(terminated.c_str(), terminated.size(), packed.data(), packed.size()));
  return packed;
}

std::optional<std::string> LzfDecompress(std::string_view packed, std::size_t maxBytes) {
  if (packed.empty()) return std::string();
  // The format does not record the original size, so the room grows until it is enough.
  for (std::size_t room = packed.size() * 8;; room *= 4) {
    std::string bytes(std::min(room, maxBytes), '\0');
    errno = 0;
    if (const unsigned size = lzf_decompress(packed.data(), packed.size(), bytes.data(), bytes.size())) {
      bytes.resize(size);
      return bytes;
    }
    if (errno != E2BIG || room >= maxBytes) return std::nullopt;
  }
}

}  // namespace platform
