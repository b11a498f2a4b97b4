#pragma once

#include "core/prelude.h"

namespace game {

class BoardTab;

// Carries an explosion to one cell, bursts there and hits the cell's token.
class BombParticle : public Component {
 public:
  LifeRef<game::BoardTab> BoardTab;
  int ExplosionID = 0;
  Ref<SpriteRenderer> Picture;

  static void Spawn(game::BoardTab* tab, float delay, Vec3 origem, int explosionID);
  void Play(game::BoardTab* tab, float delay, int explosionID);

 private:
  Routine Explode();
};

}  // namespace game
