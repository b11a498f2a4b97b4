/*
 * Pops up an amount that rises and shrinks away within three seconds, then returns the object to
 * its pool.
 */
#include "level/gold.h"

#include "platform/animation/particles.h"
#include "platform/scene/pool.h"
#include "platform/text/text.h"

namespace game {

void Gold::OnSpawned() {
  // The last use left the text raised by its move.
  Score->Owner()->SetLocalPosition({0, 0, 0});
  TickTime = 0;
}

void Gold::Animate(int value) {
  Score->Set(fmt::format("+{}", value));
  Object* text = Score->Owner()->SetScale({0, 0, 1});
  tween::LocalMoveY(text, 100, 3);
  tween::Scale(text, 1, 0.5f).SetDelay(0.1f).SetEase(Ease::OutBack);
  tween::Scale(text, {0, 0, 1}, 0.5f).SetDelay(2.5f).SetEase(Ease::InBack);
}

void Gold::OnUpdate() {
  TickTime += DeltaTime();
  // Both the text's three seconds and the last particle must be over.
  if (TickTime >= 3 && Owner()->Get<ParticleSystem>()->Count() == 0) Pool::Named("BoardItems")->Despawn(Owner());
}

}  // namespace game
