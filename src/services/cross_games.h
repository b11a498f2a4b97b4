#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_config.h"

namespace game {

// What a game is in one edition.
struct cross_game_platform {
  cross_game_platform();

  Publisher GamePlatform = Publisher::GoogleAndroidFree;
  // The maker's web site at first.
  std::string Link;
  bool Free = true;

  void Fields(Archive& a);
};

struct cross_game {
  cross_game() = default;
  cross_game(std::string gamename, std::string avatarimagename, bool isNew, int discountporcentage);

  // Picture files, without their ".png".
  std::string AvatarImageName;
  std::string BannerImageName;
  std::string DefaultLink;
  int DiscountPorcentage = 0;
  std::string Name;
  bool New = false;
  std::vector<cross_game_platform> Platforms;

  bool HavePlatform(Publisher edition) const { return EntryFor(edition) != nullptr; }
  // Both for the running edition.
  std::string GetLink() const;
  bool IsFree() const;

  void Fields(Archive& a);

 private:
  const cross_game_platform* EntryFor(Publisher edition) const;
};

// The maker's games, as the file "games.txt" lists them.
struct cross_games {
  std::vector<cross_game> Games;

  void Add(cross_game game) { Games.push_back(std::move(game)); }

  void Fields(Archive& a);
};

}  // namespace game
