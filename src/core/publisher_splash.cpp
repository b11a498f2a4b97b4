/*
 * Shows up to three pictures while the next scene loads in the background, held back until
 * GoToMenu lets it activate. OnUpdate times each picture, and MoveOn swaps them behind the black
 * fader, whose callbacks drive the next step.
 */
#include "core/publisher_splash.h"

#include <algorithm>

#include "core/sprite_fade_in_out.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"

namespace game {

void PublisherSplash::OnStart() {
  nextScene_ = LoadScene("splash", /*allowActivation=*/false);
  for (std::size_t index = 0; index < pictures_.size(); ++index) LoadPicture(index);
  // Pictures read from disk have arrived by now, while fetched ones may still be under way, so an
  // empty array proves nothing while fetching_ is set.
  completed_ = !fetching_ && std::ranges::all_of(pictures_, std::logical_not());
  if (completed_) return GoToMenu();
  Black->FadeOut();
}

void PublisherSplash::LoadPicture(std::size_t index) {
  const std::string path = fmt::format("{}/splash{}.jpg", CurrentHost().System().StreamingAssetsFolder, index + 1);
  // A folder given as a URL cannot be read as a file and has to be fetched.
  if (path.find("://") == std::string::npos) return PictureArrived(index, ReadFile(path).value_or(""));

  fetching_ = true;
  StartRoutine(Fetch(index, path));
}

Routine PublisherSplash::Fetch(std::size_t index, std::string address) {
  HttpRequest request;
  request.Url = std::move(address);
  const auto response = CurrentHost().Network().Send(std::move(request));
  while (!response->Done) co_await NextFrame();
  if (response->Succeeded()) PictureArrived(index, response->Body);
}

void PublisherSplash::PictureArrived(std::size_t index, std::string_view bytes) {
  pictures_[index] = bytes.empty() ? nullptr : DecodeSprite(bytes);
  if (index == 0 && shown_ == 0) SplashSprites->Sprite = pictures_[0].get();
}

void PublisherSplash::OnUpdate() {
  constexpr float kShortestLook = 1, kFullLook = 2;
  if (completed_) return;
  delay_ += DeltaTime();
  if (Black->Alpha() > 0) return;
  if (delay_ > kFullLook) return MoveOn();
  // A press at 1.2 seconds makes the delay 3.2, so the next update moves on. An earlier press has
  // no effect.
  if (delay_ > kShortestLook && input::AnyPressed()) delay_ += kFullLook;
}

void PublisherSplash::MoveOn() {
  // The fader's alpha is still 0 right after FadeIn, so without this reset the next update could
  // move on again.
  delay_ = 0;
  // A gap ends the show: with the second picture absent, the third is not shown.
  completed_ = ++shown_ == pictures_.size() || !pictures_[shown_];
  if (completed_) return Black->FadeIn({this, &PublisherSplash::GoToMenu});
  Black->FadeIn({this, [this] {
                   SplashSprites->Sprite = pictures_[shown_].get();
                   Black->FadeOut();
                 }});
}

}  // namespace game
