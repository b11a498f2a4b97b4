#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/net/http.h"

// The list of the maker's games and its pictures. The server, the cache and the built-in copy share one layout.
namespace game::promotion {

inline constexpr char kList[] = "games.txt";
inline constexpr char kPictures[] = "iconsbanners";

inline std::string CacheFolder() { return (CurrentHost().System().DataFolder / "crosspromotion").string(); }
inline std::string BuiltInFolder() { return CurrentHost().System().StreamingAssetsFolder + "/crosspromotion"; }
inline std::string ListIn(std::string_view folder) { return fmt::format("{}/{}", folder, kList); }
inline std::string PictureIn(std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}/{}.png", folder, kPictures, name);
}

// The place is no path: on some systems the built-in copy lies inside the program's package.
inline bool IsAddress(std::string_view place) {
  return place.find("://") != std::string_view::npos || place.find("jar:") != std::string_view::npos;
}

// The cache is used only while a download has gone through its whole list.
bool IsCacheComplete();
void SetCacheComplete(bool complete);

inline HttpRequest ListRequest(std::string address) { return {.Url = std::move(address), .MaxBytes = 256 << 10}; }
inline HttpRequest PictureRequest(std::string address) { return {.Url = std::move(address), .MaxBytes = 8 << 20}; }

// Brings the cache up to date with the server, whose address ends in "/".
Routine Download(std::string server);

}  // namespace game::promotion
