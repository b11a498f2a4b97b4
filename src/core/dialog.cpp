/*
 * Animates one modal window in and out and returns it to a neutral pose between uses. PlayEntrance
 * and PlayClose collect their tweens in tweens_, EndClose follows the slide out, and Rest kills
 * the collected tweens and resets the pose. The flag closing_ is set for the whole close; finding
 * it cleared tells EndClose that the dialog was shown again.
 */
#include "core/dialog.h"

#include "core/dialogs.h"
#include "platform/render/graphic.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

constexpr float kOffScreen = 1000;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kBackdropSeconds = 0.2f;

void SetHeight(Object* object, float worldY) {
  const Vec3 at = object->Position();
  object->SetPosition({at.x, worldY, at.z});
}

}  // namespace

// Called for its side effect: the canvas group is there from creation on.
void Dialog::OnCreate() { Group(); }

CanvasGroup* Dialog::Group() {
  auto* group = Owner()->Get<CanvasGroup>();
  return group ? group : Owner()->Add<CanvasGroup>();
}

void Dialog::CloseDialog() { Dialogs::CloseDialog(this); }

void Dialog::PlayEntrance(float delay, ShowDialogEffect effect) {
  ShowEffect = effect;
  const Action shown{this, [this] { AfterShow(); }};
  if (effect == ShowDialogEffect::Move) {
    SetHeight(Owner(), -kOffScreen);
    tweens_.push_back(tween::MoveY(Owner(), 0, 0.25f).SetEase(Ease::OutBack).OnComplete(shown));
  } else {
    Group()->Alpha = 0;
    Owner()->SetScale(0.9f);
    tweens_.push_back(tween::Fade(Group(), 1, kFadeInSeconds).SetDelay(delay));
    tweens_.push_back(
        tween::Scale(Owner(), 1, kFadeInSeconds).SetDelay(delay).SetEase(Ease::OutBounce).OnComplete(shown));
  }
  for (Graphic* backdrop : {Black.Get(), Black2.Get()}) {
    if (!backdrop) continue;
    backdrop->Color.a = 0;
    // The backdrop waits for the fade in: with a delay of 1 it darkens from 1.5 to 1.7 seconds.
    tweens_.push_back(tween::Fade(backdrop, BlackAlpha, kBackdropSeconds).SetDelay(delay + kFadeInSeconds));
  }
}

void Dialog::PlayClose() {
  closing_ = true;
  Group()->Interactable = false;
  if (Black) {
    // If the dialog closes early, the entrance may still be darkening this backdrop and would work
    // against the fade to 0.
    tween::Kill(Black);
    tweens_.push_back(tween::Fade(Black, 0, kBackdropSeconds));
  }
  tweens_.push_back(tween::MoveY(Owner(), -kOffScreen, 0.5f)
                        .SetDelay(kBackdropSeconds)
                        .SetEase(Ease::InBack)
                        .OnComplete({this, &Dialog::EndClose}));
}

void Dialog::EndClose() {
  SetHeight(Owner(), 0);
  AfterHide();
  // OnHide is emptied before the action runs, so the action can show or close this dialog again
  // and store a new one without losing it.
  std::exchange(OnHide, {})();
  // Either of them may have shown it again.
  if (IsDestroyed() || !closing_) return;
  Rest();
  Owner()->SetActive(false);
}

void Dialog::Rest() {
  for (const Tween& playing : std::exchange(tweens_, {})) playing.Kill();
  closing_ = false;
  Group()->Alpha = 1;
  Group()->Interactable = true;
  Owner()->SetScale(1);
  SetHeight(Owner(), 0);
}

}  // namespace game
