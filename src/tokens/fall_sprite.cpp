/*
 * Spawn places a pooled sprite on the cell and PlayAnim resets its colour, speeds and timer. For
 * the first half second it only changes scale; then OnUpdate moves and fades it until it returns
 * to the pool.
 */
#include "tokens/fall_sprite.h"

#include "board/board_tab.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "tokens/board_effect.h"

namespace game {

void FallSprite::Spawn(const BoardTab* tab, const Sprite* picture) {
  auto* falling = SpawnOnBoard("FallSprite", tab->Owner()->Position())->Get<FallSprite>();
  falling->sprite->Sprite = picture;
  falling->PlayAnim();
}

void FallSprite::PlayAnim() {
  sprite->Color = kWhite;
  SpeedX = static_cast<float>(RandomInt(-150, 150));
  SpeedY = RandomFloat(220, 330);
  TickTime = 0;
  tween::Scale(Owner()->SetScale(1), 0.7f, 0.3f).SetEase(Ease::InSine);
  tween::Scale(Owner(), 1.1f, 0.5f).SetDelay(0.3f).SetEase(Ease::OutSine);
}

void FallSprite::OnUpdate() {
  const float seconds = DeltaTime();
  TickTime += seconds;
  if (TickTime < 0.5f) return;
  SpeedY += AccelY * seconds;
  Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(SpeedX, SpeedY, 0) * seconds);
  float& alpha = sprite->Color.a;
  // The fade speeds up as alpha shrinks: a sixth per second at 1, a third per second at 0.5, about
  // three seconds in all. The clamp yields the exact 0 that the next line tests.
  alpha = std::max(0.0f, alpha - seconds / (6 * alpha));
  if (alpha == 0) BoardItems()->Despawn(Owner());
}

}  // namespace game
