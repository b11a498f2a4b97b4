#pragma once

#include <string>
#include <string_view>

namespace game {

struct GameConfig;
enum class Publisher;

// Where the edition is rated, and where it lists the maker's games. Both are empty when the edition has no such page,
// or when a setting that it needs is missing.
std::string RatingLink(const GameConfig& config, int iOSVersion);
// Only the phone stores take ratings.
bool HasRatingPage(Publisher edition);
std::string MoreGamesLink(const GameConfig& config);

// The first number in a description such as "iPhone OS 12.4"; 0 when there is none.
int MajorVersion(std::string_view system);

}  // namespace game
