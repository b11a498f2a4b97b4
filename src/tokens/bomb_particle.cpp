/*
 * Spawn takes a pooled particle and hands it to Play, whose tween flies it to the cell; on arrival
 * Explode hides the picture, shows the burst and hits the cell's token a quarter of a second
 * later.
 */
#include "tokens/bomb_particle.h"

#include "board/board_tab.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "tokens/board_effect.h"
#include "tokens/token.h"

namespace game {

void BombParticle::Spawn(game::BoardTab* tab, float delay, Vec3 origem, int explosionID) {
  SpawnOnBoard("BombParticle", origem)->Get<BombParticle>()->Play(tab, delay, explosionID);
}

void BombParticle::Play(game::BoardTab* tab, float delay, int explosionID) {
  BoardTab = tab;
  ExplosionID = explosionID;
  // Explode switched the picture off at the end of the last flight, and the object is reused.
  Picture->SetEnabled(true);
  tween::Move(Owner(), tab->Owner()->Position(), 0.25f)
      .SetDelay(delay)
      .SetEase(Ease::InSine)
      .OnComplete({this, [this] { StartRoutine(Explode()); }});
}

Routine BombParticle::Explode() {
  Picture->SetEnabled(false);
  SpawnOnBoard("BombParticleExplode", Owner()->Position());
  co_await Seconds(0.25f);
  // Cell and token are tested after the wait, as either may have gone meanwhile.
  if (BoardTab && BoardTab->Token && BoardTab->Token->PodeSerMorto())
    BoardTab->Token->MataFromPowerUp(ExplosionID, true);
  BoardItems()->Despawn(Owner());
}

}  // namespace game
