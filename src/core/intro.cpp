/*
 * Plays the intro as a row of pages driven by IntroPos. OnCreate fades in and turns to page 1, and
 * clicks turn the rest. The click on page 4 makes IntroPos 5, which ends in Skip, where the game
 * is saved and the farm loaded.
 */
#include "core/intro.h"

#include "core/animation_utils.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace game {

void Intro::OnCreate() {
  PlayerData().NeedShowIntro = false;
  PlayMusic("menu");
  Black->Owner()->SetActive(true);
  tween::Fade(Black, 0, 2).OnComplete({this, [this] {
                                         TurnPage();
                                         Black->Owner()->SetActive(false);
                                       }});
}

void Intro::OnUpdate() {
  if (labelClickToContinue->IsLive() && input::MousePressed()) {
    // Qualified because the member PlaySound would hide the platform's function.
    platform::PlaySound("sfx-click");
    TurnPage();
  }
  if (IntroPos > kPages) Skip();
}

void Intro::PlaySound(std::string_view name) { AnimationUtils::PlaySound(name); }

void Intro::TurnPage() {
  labelClickToContinue->Owner()->SetActive(false);
  Animator->SetInt("IntroPos", ++IntroPos);
}

void Intro::Skip() {
  // Black is active during both fades, so the calls that OnUpdate repeats in later frames start
  // nothing twice.
  if (Black->Owner()->ActiveSelf()) return;
  Black->Owner()->SetActive(true);
  tween::Fade(Black, 1, 1).OnComplete({this, [] {
                                         Main::main->Save();
                                         LoadingScreen::LoadLevel("farm");
                                       }});
}

}  // namespace game
