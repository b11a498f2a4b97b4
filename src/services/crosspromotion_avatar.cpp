#include "services/crosspromotion_avatar.h"

#include <algorithm>

#include "platform/net/fetch.h"
#include "platform/storage/files.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "services/crosspromotion_games.h"
#include "services/links.h"
#include "services/promotion_files.h"

namespace game {
namespace {

std::string AddressOf(const std::string& picture) {
  const crosspromotion_games& list = *crosspromotion_games::instance;
  return list.IsRunningOnMobile ? promotion::PictureIn(list.Folder, UrlEscape(picture))
                                : FileUrl(promotion::PictureIn(list.Folder, picture));
}

// A failure is logged.
Routine FetchPicture(std::string name, HttpResponse* file) {
  if (!IsPlainFileName(name))
    co_return LogWarning("A game's picture is left out, since its name is no plain file name");
  const HttpRequest request = promotion::PictureRequest(AddressOf(name));
  co_await Fetch(request, file);
  if (!file->Succeeded()) LogWarning("{}: {}", name, file->Error);
}

// Makes room for the next download to bring a sound one.
void DiscardDamaged(const std::string& picture) {
  LogWarning("Error Loading Game Avatar - it is no picture - Path = {}", AddressOf(picture));
  if (crosspromotion_games::instance->CrossFromGameNotInternet) return;
  if (const Error error = RemoveFile(promotion::PictureIn(promotion::CacheFolder(), picture))) LogWarning("{}", *error);
}

}  // namespace

void crosspromotion_avatar::Configure() {
  LabelTitle->Set(Game.Name);
  OffPorcentage->Set(Format(Translate("discountporcentage"), Game.DiscountPorcentage));
  OffPorcentage->Owner()->Parent()->SetActive(Game.DiscountPorcentage > 0);
  NewGame->SetActive(Game.New);
  StartRoutine(LoadSprite());
  StartRoutine(LoadBanner());
}

Routine crosspromotion_avatar::LoadSprite() {
  LogInfo("Loading Icon from - {}", AddressOf(Game.AvatarImageName));
  HttpResponse file;
  co_await FetchPicture(Game.AvatarImageName, &file);
  if (!file.Succeeded()) co_return;
  icon_ = DecodeSprite(file.Body);
  if (!icon_) co_return DiscardDamaged(Game.AvatarImageName);
  GameImage->Sprite = icon_.get();
}

Routine crosspromotion_avatar::LoadBanner() {
  constexpr float kPopSeconds = 0.3f;
  const Ref<crosspromotion_games> list = crosspromotion_games::instance;
  LogInfo("LoadBanner - {} OnMobile = {}", Game.Name, list->IsRunningOnMobile);
  Owner()->SetScale(0);
  HttpResponse file;
  co_await FetchPicture(Game.BannerImageName, &file);
  if (!file.Succeeded()) co_return;
  BannerSprite = DecodeSprite(file.Body);
  if (!BannerSprite) {
    promotion::SetCacheComplete(false);
    DiscardDamaged(Game.BannerImageName);
    co_return crosspromotion_games::GiveUp();
  }

  co_await Seconds(kFixedStep);
  tween::Scale(Owner(), 1, kPopSeconds).SetDelay(Delay).SetEase(Ease::OutBack);
  Delay += kPopSeconds;
  if (list->CurrentAvatar) co_return;
  LogInfo("Fade In Banner - {}", Game.Name);
  OpenGameLink();
  list->FadeInBanner();
}

void crosspromotion_avatar::OpenGameLink() {
  PlaySound("sfx-click");
  crosspromotion_games& list = *crosspromotion_games::instance;
  const auto found = std::ranges::find(list.Avatars, this, &Ref<crosspromotion_avatar>::Get);
  list.CurrentAvatarPos = static_cast<int>(found - list.Avatars.begin());
  list.ShowAvatarsBanner();
}

void crosspromotion_avatar::OnDisable() {
  // The large banner must not go on showing a picture that is gone.
  if (crosspromotion_games* list = crosspromotion_games::instance; list && BannerSprite) {
    if (list->Banner && list->Banner->Sprite == BannerSprite.get()) list->Banner->Sprite = nullptr;
  }
  if (GameImage && icon_ && GameImage->Sprite == icon_.get()) GameImage->Sprite = nullptr;
  GameImage = nullptr;
  BannerSprite.reset();
  icon_.reset();
}

std::shared_ptr<const Sprite> crosspromotion_avatar::LoadPNG(const std::filesystem::path& filePath) {
  const std::optional<std::string> bytes = ReadFile(filePath);
  if (!bytes) return nullptr;
  LogInfo("Load PNG from Disk : {}", filePath.string());
  return DecodeSprite(*bytes);
}

}  // namespace game
