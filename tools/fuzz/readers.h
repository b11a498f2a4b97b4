#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Something in the game that takes bytes from a file or the network. Both functions need a session that has reached
// the main menu.
struct Reader {
  std::string_view Name;
  // Sound inputs to start from.
  std::vector<std::string> (*Seeds)();
  // Tells whether the reader took the bytes. It may use the folder, and throws if the reader breaks a promise.
  bool (*Read)(const std::string& bytes, const std::filesystem::path& folder);
};

std::span<const Reader> Readers();

// Runs the reader in an empty folder and with the log silenced. Logging an error breaks a promise too.
bool Feed(const Reader& reader, const std::string& bytes, const std::filesystem::path& folder);

}  // namespace game
