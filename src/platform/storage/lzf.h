#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The raw LZF format, without any header.
namespace platform {

// Compresses bytes. It also takes those that do not shrink.
std::string LzfCompress(std::string_view bytes);

// Returns the original bytes, or nothing if the data is damaged or would grow beyond maxBytes.
std::optional<std::string> LzfDecompress(std::string_view packed, std::size_t maxBytes = std::size_t{64} << 20);

}  // namespace platform
