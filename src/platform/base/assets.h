#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Returns the folder of baked assets: assets/ beside the program, or ../share/vessas-farm once it is installed.
const std::filesystem::path& AssetFolder();

// Returns the bytes of an asset such as "levels/001.txt". It returns nothing, and logs nothing, for a file that is
// missing and for a path that leads out of the folder.
std::optional<std::string> ReadAsset(std::string_view relativePath);

}  // namespace platform
