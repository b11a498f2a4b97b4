#include "platform/storage/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads '=' as zero bits wherever it stands and skips some junk, so the shape is checked here.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::size_t end = std::min(digits.find_first_not_of(kAlphabet), digits.size());
  const std::string_view padding = std::string_view(digits).substr(end);
  if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Output(bytes), Input(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
  return bytes.substr(0, bytes.size() - padding.size());
}

std::string Base64UrlEncode(std::string_view bytes) {
  std::string text = Base64Encode(bytes);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  std::erase(text, '=');
  return text;
}

std::string HexEncode(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Input(bytes), bytes.size(), Output(digest));
  return digest;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Output(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random source");
  return bytes;
}

}  // namespace platform
