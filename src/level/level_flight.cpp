/*
 * Gives flying rewards their shared launch, path and return to the board's pool. Launch expects a
 * position in interface space, because the object becomes a child of the level screen.
 */
#include "level/level_flight.h"

#include "level/level_ui.h"
#include "platform/scene/pool.h"
#include "platform/text/text.h"

namespace game {
namespace {

Pool* BoardPool() { return Pool::Named("BoardItems"); }

Vec3 RandomPoint(int left, int right, int bottom, int top) {
  const int x = RandomInt(left, right);
  return {x, RandomInt(bottom, top), 0};
}

}  // namespace

void LevelFlight::EndAll() {
  for (Object* object : BoardPool()->Spawned()) {
    // The pool also holds objects that are not flights, and these stay.
    if (object->Get<LevelFlight>()) BoardPool()->Despawn(object);
  }
}

Object* LevelFlight::Launch(std::string_view templateName, Vec3 position) {
  // Under the screen and not the board, so that the board's scale does not apply.
  return BoardPool()->Spawn(templateName, {.Position = position, .Parent = LevelUI::instance->Owner()});
}

void LevelFlight::Despawn() { BoardPool()->Despawn(Owner()); }

// Swings through a random point, approaches the counter from below and ends 50 units left of it.
// The tween is returned so that the caller can add a delay and a completion.
Tween LevelFlight::FlyToCoinCounter(float seconds) {
  const Vec3 counter = LevelUI::instance->CoinCounterPosition();
  const Vec3 swing = RandomPoint(-300, 200, -150, 150);
  const Vec3 approach = counter + RandomPoint(0, 250, -250, -100);
  return tween::Path(Owner(), {swing, approach, counter - Vec3(50, 0, 0)}, seconds).SetEase(Ease::InOutSine);
}

}  // namespace game
