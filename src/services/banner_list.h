#pragma once

#include <string>
#include <vector>

namespace game {

struct BannerLine {
  std::string Picture;
  std::string Link;
};

// Reads the more-games banner's list, which has a line for each game: the picture's file, a semicolon and the link.
// A line without a plain file name and a web or store link is left out with a warning.
std::vector<BannerLine> ReadBannerList(const std::string& text);

}  // namespace game
