/*
 * Fades a graphic between transparent and its designed alpha, one step per update, and runs a
 * callback at the end. Starting a fade replaces the one in progress, whose callback is then never
 * run.
 */
#include "core/sprite_fade_in_out.h"

#include <algorithm>
#include <utility>

#include "core/main.h"
#include "platform/render/graphic.h"

namespace game {

// The alpha set in the scene becomes the full strength, and the graphic starts out transparent.
void SpriteFadeInOut::OnCreate() { maxAlpha_ = std::exchange(Owner()->Get<Graphic>()->Color.a, 0); }

void SpriteFadeInOut::OnEnable() { enabled_.emplace_back(this); }

void SpriteFadeInOut::OnDisable() {
  std::erase_if(enabled_, [this](const SpriteFadeInOut* fader) { return !fader || fader == this; });
}

void SpriteFadeInOut::FadeIn(Action onFadeIn) { Begin(Status::FadingIn, std::move(onFadeIn)); }

void SpriteFadeInOut::FadeOut(Action onFadeOut) { Begin(Status::FadingOut, std::move(onFadeOut)); }

void SpriteFadeInOut::FadeOutAll() {
  for (SpriteFadeInOut* fader : enabled_) fader->FadeOut();
}

float SpriteFadeInOut::Alpha() const { return Owner()->Get<Graphic>()->Color.a; }

void SpriteFadeInOut::Begin(Status status, Action onEnd) {
  Owner()->SetActive(true);
  status_ = status;
  onEnd_ = std::move(onEnd);
  fadeTickCount_ = 0;
  ShowProgress();
}

void SpriteFadeInOut::ShowProgress() {
  const float share = fadeTickCount_ / FadeTime;
  // With a full strength of 0.8, a quarter of the way gives 0.2 fading in and 0.6 fading out.
  Owner()->Get<Graphic>()->Color.a = maxAlpha_ * (status_ == Status::FadingIn ? share : 1 - share);
}

void SpriteFadeInOut::OnUpdate() {
  if (status_ == Status::Idle) return;
  // Renewed on each update, so the interface stays blocked until the fade ends.
  if (Main::main) Main::main->SetBlockedUITickCount(1);
  fadeTickCount_ = std::min(fadeTickCount_ + DeltaTime(), FadeTime);
  ShowProgress();
  if (fadeTickCount_ < FadeTime) return;

  const Status ended = std::exchange(status_, Status::Idle);
  if (Main::main) Main::main->BlockedUITickCount = 0;
  // Status and callback are cleared first, because the callback may begin another fade on this
  // object, as PublisherSplash does.
  std::exchange(onEnd_, {})();
  // If the callback has begun a new fade, the object must stay active to receive updates.
  if (ended == Status::FadingOut && status_ == Status::Idle) Owner()->SetActive(false);
}

}  // namespace game
