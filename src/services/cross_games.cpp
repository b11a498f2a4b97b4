#include "services/cross_games.h"

#include <algorithm>

#include "core/main.h"
#include "platform/storage/json_record.h"

namespace game {

cross_game_platform::cross_game_platform() : Link(Main::main->Config.WebSite) {}

void cross_game_platform::Fields(Archive& a) {
  a("GamePlatform", GamePlatform);
  a("Link", Link);
  a("Free", Free);
}

cross_game::cross_game(std::string gamename, std::string avatarimagename, bool isNew, int discountporcentage)
    : AvatarImageName(std::move(avatarimagename)),
      DefaultLink(Main::main->Config.WebSite),
      DiscountPorcentage(discountporcentage),
      Name(std::move(gamename)),
      New(isNew),
      Platforms(1) {}

const cross_game_platform* cross_game::EntryFor(Publisher edition) const {
  const auto entry = std::ranges::find(Platforms, edition, &cross_game_platform::GamePlatform);
  return entry == Platforms.end() ? nullptr : &*entry;
}

std::string cross_game::GetLink() const {
  const cross_game_platform* entry = EntryFor(Main::main->Config.Publisher);
  return entry ? entry->Link : DefaultLink;
}

bool cross_game::IsFree() const {
  const cross_game_platform* entry = EntryFor(Main::main->Config.Publisher);
  return !entry || entry->Free;
}

void cross_game::Fields(Archive& a) {
  a("AvatarImageName", AvatarImageName);
  a("BannerImageName", BannerImageName);
  a("DefaultLink", DefaultLink);
  a("DiscountPorcentage", DiscountPorcentage);
  a("Name", Name);
  a("New", New);
  a("Platforms", Platforms);
}

void cross_games::Fields(Archive& a) {
  // Each one costs a download and two textures.
  constexpr std::size_t kMostGames = 100;
  a("Games", Games);
  if (Games.size() > kMostGames) a.Fail("too many games");
}

}  // namespace game
