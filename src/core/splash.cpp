/*
 * Fades the logo in from 0.5 to 1.5 seconds and out from 4 to 5, then loads the terms or the menu.
 */
#include "core/splash.h"

#include "core/loading_screen.h"
#include "core/pre_loading.h"
#include "platform/input/input.h"
#include "platform/render/graphic.h"

namespace game {

void Splash::OnStart() {
  Logo->Color = WithAlpha(kWhite, 0);
  tween::Fade(Logo, 1, 1).SetDelay(0.5f);
  FadeOutAfter(4);
}

void Splash::OnUpdate() {
  if (Saindo || !input::MousePressed()) return;
  // Drops the waiting fade as well, so that Leave is not reached twice.
  tween::Kill(Logo);
  FadeOutAfter(0);
}

void Splash::FadeOutAfter(float delay) {
  // Saindo is set when the fade starts, not when it is queued, so a click during the wait still
  // counts.
  tween::Fade(Logo, 0, 1).SetDelay(delay).OnStart({this, [this] { Saindo = true; }}).OnComplete({this, &Splash::Leave});
}

void Splash::Leave() { LoadingScreen::LoadLevel(PreLoading::TermsAreDue() ? "terms" : "mainmenu"); }

}  // namespace game
