/*
 * Fills a strip of game tiles from a list and shows the selected tile's banner, title and button.
 * The list comes from the cache when its download is complete, and otherwise from the built-in
 * copy. A cached list that fails falls back to the built-in one, and if that fails too, the main
 * menu is loaded. CurrentAvatarPos is an index into Avatars, and a change to it shows only once
 * ShowAvatarsBanner has run.
 */
#include "services/crosspromotion_games.h"

#include <algorithm>

#include "core/game_utils.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "platform/net/fetch.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/storage/json_record.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "services/crosspromotion_avatar.h"
#include "services/links.h"
#include "services/promotion_files.h"

namespace game {

void crosspromotion_games::OnStart() {
  Folder = promotion::CacheFolder();
  if (!promotion::IsCacheComplete() || !FileExists(promotion::ListIn(Folder))) return UseBuiltInList();
  StartRoutine(LoadGames(promotion::ListIn(Folder)));
}

void crosspromotion_games::UseBuiltInList() {
  Folder = promotion::BuiltInFolder();
  CrossFromGameNotInternet = true;
  IsRunningOnMobile = promotion::IsAddress(Folder);
  StartRoutine(LoadGames(promotion::ListIn(Folder)));
}

void crosspromotion_games::GiveUp() {
  if (!LoadingScreen::LoadingNow) LoadingScreen::LoadLevel("mainmenu");
}

Routine crosspromotion_games::LoadGames(std::string gamesList) {
  // A path has to become a file URL before it can be fetched, while a built-in place that is
  // already an address is used as it stands.
  const HttpRequest request = promotion::ListRequest(IsRunningOnMobile ? gamesList : FileUrl(gamesList));
  HttpResponse list;
  co_await Fetch(request, &list);
  if (const Error error = list.Succeeded() ? FromJson(list.Body, Games) : Error(list.Error)) {
    LogWarning("The list {} cannot be used: {}", gamesList, *error);
    // The flag tells that the built-in list was the one that failed, so the fallback runs once and
    // cannot loop.
    if (CrossFromGameNotInternet) co_return GiveUp();
    // With the mark cleared, later starts pass over this cache until a download completes again.
    promotion::SetCacheComplete(false);
    co_return UseBuiltInList();
  }
  LogInfo("<color=red>Loading Games from :</color> {}", gamesList);
  CreateGameListAvatars();
}

void crosspromotion_games::CreateGameListAvatars() {
  constexpr float kTileWidth = 180;
  constexpr float kLeastWidth = 946;
  GameUtils::Shuffle(Games.Games);
  std::vector<cross_game> listed = Games.Games;
  std::erase_if(listed, [](const cross_game& game) { return !game.HavePlatform(Main::main->Config.Publisher); });
  // The partition is stable, so the shuffled order survives within the new games and within the
  // rest.
  std::stable_partition(listed.begin(), listed.end(), [](const cross_game& game) { return game.New; });

  for (const cross_game& game : listed) {
    Object* tile = Instantiate("Avatar", {.Parent = GamesArea});
    tile->Name = game.Name;
    auto* avatar = tile->Get<crosspromotion_avatar>();
    avatar->Game = game;
    avatar->Configure();
    // Each tile goes in at the front, so the new games, which are made first, end up last in
    // Avatars.
    Avatars.emplace(Avatars.begin(), avatar);
    // Five tiles need only 900 and still get 946; six get 1080.
    GamesArea->SetSize({std::max(kLeastWidth, kTileWidth * static_cast<float>(Avatars.size())), GamesArea->Size().y});
  }
}

void crosspromotion_games::ShowAvatarsBanner() {
  // The index starts at -1, and an empty strip has no valid index at all.
  if (CurrentAvatarPos < 0 || CurrentAvatarPos >= std::ssize(Avatars)) return;
  CurrentAvatar = Avatars[CurrentAvatarPos];
  for (const auto& avatar : Avatars) avatar->Highlight->SetActive(avatar.Get() == CurrentAvatar.Get());
  GamesArea->GetInParents<ScrollView>()->Reveal(CurrentAvatar->Owner());
  // The image gets a plain pointer, so the tile has to keep its sprite for as long as the banner
  // shows it.
  Banner->Sprite = CurrentAvatar->BannerSprite.get();
  BannerTitle->Set(CurrentAvatar->Game.Name);

  // A game that the list and the build give no link leaves only its picture.
  const bool running = SameName();
  const bool linked = !running && !CurrentAvatar->Game.GetLink().empty();
  const bool free = CurrentAvatar->Game.IsFree();
  btPlayNow->SetActive(running);
  btPlayFree->SetActive(linked && free);
  btMoreInfo->SetActive(linked && !free);
}

void crosspromotion_games::FadeInBanner() {
  Banner->Color = WithAlpha(kWhite, 0);
  tween::Fade(Banner, 1, 1);
}

bool crosspromotion_games::SameName() const {
  if (!CurrentAvatar) return false;
  std::string withColons(kProductName);
  // Erasing the space moves the dash into its place, where it becomes a colon: "A - B" turns into
  // "A: B".
  for (std::size_t at; (at = withColons.find(" -")) != std::string::npos;) withColons.erase(at, 1)[at] = ':';
  return CurrentAvatar->Game.Name == kProductName || CurrentAvatar->Game.Name == withColons;
}

void crosspromotion_games::Left() {
  // From the first tile this wraps to the last; without tiles it gives -1, which ShowAvatarsBanner
  // ignores.
  if (--CurrentAvatarPos < 0) CurrentAvatarPos = static_cast<int>(Avatars.size()) - 1;
  ShowAvatarsBanner();
}

void crosspromotion_games::Right() {
  if (++CurrentAvatarPos >= std::ssize(Avatars)) CurrentAvatarPos = 0;
  ShowAvatarsBanner();
}

void crosspromotion_games::PlayItFree() {
  if (CurrentAvatar) OpenDownloadedLink(CurrentAvatar->Game.GetLink());
}

}  // namespace game
