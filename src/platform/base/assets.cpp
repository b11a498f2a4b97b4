/*
 * Finds the asset folder once per process and reads files below it by a relative path, which is
 * normalised and checked before it is joined to the folder.
 */
#include "platform/base/assets.h"

#include "platform/storage/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
  std::error_code error;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share" / "vessas-farm";
  // When neither folder exists the answer is still the one beside the program, and each read then
  // finds nothing.
  return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

}  // namespace

const fs::path& AssetFolder() {
  static const fs::path folder = FindAssetFolder();
  return folder;
}

std::optional<std::string> ReadAsset(std::string_view relativePath) {
  const fs::path path = fs::path(relativePath).lexically_normal();
  // Normalising folds the inner steps first: "a/../b.txt" becomes "b.txt" and is read, while
  // "a/../../b.txt" becomes "../b.txt" and is refused.
  if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
  return ReadFile(AssetFolder() / path);
}

}  // namespace platform
