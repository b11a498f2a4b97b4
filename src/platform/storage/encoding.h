#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes as text, digests, and randomness fit for secrets.
namespace platform {

// Returns standard Base64, padded and on one line.
std::string Base64Encode(std::string_view bytes);

// Returns the bytes of padded standard Base64, or nothing for any other text. White space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

// Returns the unpadded Base64 with '-' and '_' that is safe in an address.
std::string Base64UrlEncode(std::string_view bytes);

// Returns two lower-case hexadecimal digits for each byte.
std::string HexEncode(std::string_view bytes);

// Returns the 32 bytes of the SHA-256 digest.
std::string Sha256(std::string_view bytes);

// Returns bytes that nobody can predict, whatever the game's seed. It throws if the system has no such source.
std::string SecureRandomBytes(std::size_t count);

}  // namespace platform
