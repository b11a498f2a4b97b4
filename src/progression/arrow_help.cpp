/*
 * Runs the arrow through fade in, bobbing and fade out, with the fade tweened on the picture and
 * the bobbing on the object. Showing an inactive arrow activates it and leaves the fade to
 * OnEnable; a live one fades in directly.
 */
#include "progression/arrow_help.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void ArrowHelp::Show(Vec3 pos, Vec2 offSet, Vec3 rotation) {
  // Must come before the move: it ends the old bobbing and forgets the old resting place, which
  // would otherwise be restored later.
  Rest();
  Offset = offSet;
  Owner()->SetRotation(rotation)->SetScale(0.7f)->SetPosition(pos);
  Show();
}

void ArrowHelp::Show(float delay, game::ArrowType type) {
  ArrowType = type;
  delayedShow_.Kill();
  if (delay > 0) {
    delayedShow_ = tween::DelayedCall(delay, {this, &ArrowHelp::ShowNow});
  } else {
    ShowNow();
  }
}

void ArrowHelp::ShowNow() {
  // Cleared before activation, because OnEnable does nothing while this is set.
  hiding_ = false;
  if (IsLive()) {
    Appear();
  } else {
    Owner()->SetActive(true);
  }
}

void ArrowHelp::FadeOut() {
  if (!hiding_) FadeTo(0);
}

void ArrowHelp::FadeIn() {
  if (!hiding_) Appear();
}

void ArrowHelp::Hide() {
  delayedShow_.Kill();
  if (!Owner()->ActiveSelf() || hiding_) return;
  hiding_ = true;
  FadeTo(0).OnComplete({this, &ArrowHelp::Deactivate});
}

void ArrowHelp::Deactivate() {
  delayedShow_.Kill();
  tween::Kill(Picture());
  hiding_ = false;
  Owner()->SetActive(false);
}

void ArrowHelp::OnEnable() {
  if (hiding_) return;
  Picture()->Color = kWhite;
  Picture()->Color.a = 0;
  Appear();
}

void ArrowHelp::OnDisable() { Rest(); }

Tween ArrowHelp::FadeTo(float alpha) {
  // One fade at a time, so a new show takes over from a fade out that is still running.
  tween::Kill(Picture());
  return tween::Fade(Picture(), alpha, kFadeSeconds);
}

void ArrowHelp::Appear() { FadeTo(1).OnComplete({this, &ArrowHelp::MoveOffSet}); }

void ArrowHelp::MoveOffSet() {
  // A second fade in during the bobbing must not take a displaced point, say 12 of 24 units up,
  // for the resting place.
  if (!IsLive() || bobbing_.IsActive()) return;
  restingPlace_ = Owner()->AnchoredPosition();
  bobbing_ =
      tween::AnchoredMove(Owner(), restingPlace_ + Offset, 1).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  displaced_ = true;
}

void ArrowHelp::Rest() {
  tween::Kill(Owner());
  if (std::exchange(displaced_, false)) Owner()->SetAnchoredPosition(restingPlace_);
}

}  // namespace game
