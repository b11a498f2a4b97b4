/*
 * Shows an arrow that fades in, bobs along its direction and fades out again. Show resets the
 * clock, and OnUpdate drives the fade from it until Hide.
 */
#include "level/hint_arrow.h"

#include "board/board.h"
#include "platform/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kBob = 50;

}  // namespace

void HintArrow::Show(HintArrowDirection direction, Vec3 position) {
  // One row per direction, in the enum's order: left, right, up, down.
  const struct {
    float Angle;
    Vec3 Way;
  } looks[] = {{180, {-1, 0, 0}}, {0, {1, 0, 0}}, {90, {0, 1, 0}}, {270, {0, -1, 0}}};
  const auto& look = looks[static_cast<int>(direction)];
  Direction = direction;
  TickCount = 0;
  Arrow->Color = WithAlpha(kWhite, 0);
  tween::Kill(Owner());
  Owner()->SetPosition(position)->SetAngle(look.Angle)->SetActive(true);
  tween::LocalMove(Owner(), look.Way * kBob, 1).SetRelative().SetEase(Ease::InOutSine).SetLoops(10, Loop::Yoyo);
  OnUpdate();
}

void HintArrow::Hide() {
  // The bobbing lasts ten seconds, but the arrow is gone after about six.
  tween::Kill(Owner());
  Owner()->SetActive(false);
}

void HintArrow::OnUpdate() {
  Arrow->Color.a = Clamp01(Arrow->Color.a + (TickCount < kShownSeconds ? DeltaTime() : -DeltaTime()));
  if (TickCount > kShownSeconds && Arrow->Color.a <= 0) Hide();
  TickCount += DeltaTime();
}

}  // namespace game
