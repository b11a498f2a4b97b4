#include "services/banner_list.h"

#include <sstream>

#include "core/prelude.h"
#include "services/links.h"

namespace game {

std::vector<BannerLine> ReadBannerList(const std::string& text) {
  std::vector<BannerLine> list;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    std::istringstream fields(line);
    BannerLine game;
    std::getline(fields, game.Picture, ';');
    std::getline(fields, game.Link, ';');
    if (IsPlainFileName(game.Picture) && IsWebOrStoreLink(game.Link)) {
      list.push_back(std::move(game));
    } else {
      LogWarning("A line of the banner's list is left out: it needs a plain file name and a web or store link");
    }
  }
  return list;
}

}  // namespace game
