/*
 * Plays the credits and then loads another scene. OnStart queues the tweens and a timed end,
 * OnUpdate ends early on a mouse release, and both go through Completed.
 */
#include "core/credits.h"

#include "core/loading_screen.h"
#include "core/main.h"
#include "platform/input/input.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"

namespace game {

void Credits::OnStart() {
  constexpr float kRollDelay = 2;
  LabelVersion->Set(Format(Translate("version"), Main::main->Version()));
  tween::Scale(LogoGroup->SetScale({1, 0, 1}), 1, 1).SetEase(Ease::OutBack).SetDelay(0.5f);
  tween::Scale(LabelVersion->Owner()->SetScale({0, 1, 1}), 1, 0.5f).SetEase(Ease::OutBack).SetDelay(1.5f);
  tween::AnchoredMove(Scroll, {0, MaxY}, CreditsTime).SetEase(Ease::Linear).SetDelay(kRollDelay);
  // Waits for the delay and the roll together, 32 seconds by default.
  tween::DelayedCall(CreditsTime + kRollDelay, {this, Completed});
  Main::main->FadeOutBlack();
}

void Credits::OnUpdate() {
  if (input::MouseReleased()) Completed();
}

void Credits::Completed() {
  // Further clicks, or the timer after a click, must not start a second load.
  if (LoadingScreen::LoadingNow) return;
  LoadingScreen::LoadLevel(LoadingScreen::NeedBackTo.empty() ? "mainmenu" : LoadingScreen::NeedBackTo);
}

}  // namespace game
