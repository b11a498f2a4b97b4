#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"

// Whole files as strings of bytes. Nothing here throws or logs.
namespace platform {

inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Returns a file's bytes, or nothing if it is missing, unreadable, not a regular file or longer than maxBytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);

// Replaces a file, making its folder if need be. The bytes go to a temporary name, are flushed to the disk and are then
// renamed, so that after a failure or a power cut the file is either the old one or the new one.
[[nodiscard]] Error WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Adds to the end of a file, making it and its folder if need be. A failure leaves no part of the bytes behind.
[[nodiscard]] Error AppendFile(const std::filesystem::path& path, std::string_view bytes);

// Tells whether anything is at the path, be it readable or not.
bool FileExists(const std::filesystem::path& path);

// Makes a folder and its parents. One that is already there is no error.
[[nodiscard]] Error MakeFolder(const std::filesystem::path& path);

// Removes a file. One that is already gone is no error.
[[nodiscard]] Error RemoveFile(const std::filesystem::path& path);

// Returns the regular files directly inside a folder, sorted by name. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

// Renames a file out of the way to the first free name of "NAME.bad", "NAME.bad2" and so on, and returns that name.
// It returns nothing if the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix = ".bad");

}  // namespace platform
