/*
 * Spawned objects take on the board's layer here, and BoardEffect returns its object to the pool
 * at the first update that finds its particle system no longer alive.
 */
#include "tokens/board_effect.h"

#include "board/board.h"
#include "platform/animation/particles.h"

namespace game {

Pool* BoardItems() { return Board::board->Items; }

Object* SpawnOnBoard(std::string_view templateName, Vec3 position) {
  return BoardItems()->Spawn(templateName, {.Position = position})->SetLayer(Board::board->Owner()->Layer());
}

void BoardEffect::OnCreate() { particle = Owner()->Get<ParticleSystem>(); }

void BoardEffect::OnUpdate() {
  if (!particle->IsAlive()) BoardItems()->Despawn(Owner());
}

}  // namespace game
