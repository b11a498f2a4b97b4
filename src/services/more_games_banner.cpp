/*
 * Loads a list of banners with their links, slides in once at least one picture has come, and then
 * changes the picture every few seconds. LoadGames fetches the pictures one after another through
 * LoadGame, which appends to CrossGames. Ready is set only when that list has an entry, and both
 * the timer and the click wait for it.
 */
#include "services/more_games_banner.h"

#include "platform/net/fetch.h"
#include "platform/render/sprite_renderer.h"
#include "services/banner_list.h"
#include "services/links.h"
#include "services/promotion_files.h"

namespace game {

Routine CrossPromotion::LoadGames() {
  constexpr float kAside = 300;
  constexpr std::size_t kMostGames = 20;
  const HttpRequest request = promotion::ListRequest(baseurl + moregamesfile);
  HttpResponse list;
  co_await Fetch(request, &list);
  // The banner moves 300 aside before the result is checked, so it stays there if the list or all
  // the pictures fail. The closing tween takes it back by the same distance.
  Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(kAside, 0, 0));
  if (!list.Succeeded()) co_return LogWarning("The banner's list did not come: {}", list.Error);

  const std::vector<BannerLine> lines = ReadBannerList(list.Body);
  for (const BannerLine& line : lines) {
    // The limit counts pictures that loaded, so a failed one does not use up a place.
    if (CrossGames.size() < kMostGames) co_await LoadGame(line.Picture, line.Link);
  }
  if (CrossGames.empty()) co_return;
  Ready = true;
  // NextGame steps before it shows, so of three games the one at index 1 comes first; a single
  // game stays at 0.
  NextGame();
  tween::LocalMoveX(Owner(), -kAside, 1).SetRelative().SetEase(Ease::OutBack);
}

// The strings are taken by value because the routine still needs them after it has waited for the
// download.
Routine CrossPromotion::LoadGame(std::string name, std::string link) {
  const HttpRequest request = promotion::PictureRequest(baseurl + UrlEscape(name));
  HttpResponse file;
  co_await Fetch(request, &file);
  const std::shared_ptr<const Sprite> picture = file.Succeeded() ? DecodeSprite(file.Body) : nullptr;
  if (!picture)
    co_return LogWarning("The banner {} is left out: {}", name, file.Succeeded() ? "it is no picture" : file.Error);
  // The decoded sprite is const, so the pivot is set on a copy.
  auto art = std::make_shared<Sprite>(*picture);
  art->Pivot = anchor::kBottomLeft;
  CrossGames.push_back({std::move(art), std::move(link)});
}

void CrossPromotion::OnUpdate() {
  if (!Ready) return;
  NextGameTickCount -= DeltaTime();
  if (NextGameTickCount <= 0) NextGame();
}

void CrossPromotion::NextGame() {
  if (CrossGames.empty()) return;
  ActiveGame = (ActiveGame + 1) % static_cast<int>(CrossGames.size());
  CrossSprite->Sprite = CrossGames[ActiveGame].Art.get();
  NextGameTickCount = kSecondsEach;
}

void CrossPromotion::Click() {
  if (Ready) OpenLink(CrossGames[ActiveGame].Link);
}

}  // namespace game
