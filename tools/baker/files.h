#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

// Both throw std::runtime_error naming the file.
std::string ReadFile(const std::filesystem::path& file);
// Readers, other bakers among them, see either the old file or the whole new one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A hexadecimal digest of some content.
std::string Digest(std::string_view bytes);

template <class Record>
std::string_view BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace baker
