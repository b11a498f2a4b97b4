/*
 * Moves, spins and fades a pooled sprite frame by frame, and gives it back once it is invisible.
 * Animate must reset all the motion state, since the object may have been used before.
 */
#include "level/gold_token_found.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"

namespace game {
namespace {

// At this rate a piece lasts five seconds.
constexpr float kFadePerSecond = 0.2f;
constexpr float kLift = 2200;
constexpr float kGravity = 2720;

float RandomWhole(int min, int max) { return static_cast<float>(RandomInt(min, max)); }

}  // namespace

void GoldTokenFound::Animate(bool metal) {
  sprite->Sprite = metal ? Metal : Gold;
  Owner()->SetScale(1);
  faded_ = 0;
  // Sideways speed in multiples of 5, up to 200 either way.
  velocity_ = {RandomWhole(-40, 40) * 5, 0};
  spin_.x = RandomWhole(-150, 150);
  spin_.y = RandomWhole(-150, 150);
  pullDown_ = false;
  topY_ = Owner()->Position().y + RandomWhole(50, 150);
  // Applies the full colour now, not the faded one from the last use.
  OnUpdate();
}

void GoldTokenFound::OnUpdate() {
  const float step = DeltaTime();
  faded_ += kFadePerSecond * step;
  sprite->Color = WithAlpha(kWhite, Clamp01(1 - faded_));
  // Returns here so that a despawned object is not moved.
  if (faded_ >= 1) return Completed();
  Owner()->SetPosition(Owner()->Position() + Vec3(velocity_ * step, 0));
  Owner()->SetRotation(Owner()->Rotation() + spin_ * step);
  if (!pullDown_) velocity_.y += kLift * step;
  if (Owner()->Position().y > topY_) pullDown_ = true;
  velocity_.y -= kGravity * step;
}

void GoldTokenFound::Completed() { Pool::Named("BoardItems")->Despawn(Owner()); }

}  // namespace game
