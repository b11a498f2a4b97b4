/*
 * Flies a drop from a spot above its origin to the water counter and adds one unit when it lands.
 * The unit is owed from the start, settled on arrival and saved once the drop is gone.
 */
#include "level/collect_water.h"

#include "core/game_utils.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "level/ui_water.h"
#include "platform/scene/templates.h"
#include "platform/ui/image.h"

namespace game {

void CollectWater::Spawn(Object* origin) {
  const Vec2 position = Farm::instance->FarmCameraToUICamera(origin->Position() + Vec3(0, 100, 0));
  auto* drop = Instantiate("CollectWater", {.Position = Vec3(position, 0)})->Get<CollectWater>();
  drop->Owe();
  FarmEvents::instance->StartRoutine(drop->Animate());
}

Routine CollectWater::Animate() {
  tween::Scale(Owner()->SetScale(0), 0.6f, 0.3f).SetEase(Ease::OutBack);
  tween::Rotate(Owner(), {0, 0, -180}, 0.5f).SetDelay(0.5f);
  tween::Scale(Owner(), 0.5f, 0.5f).SetDelay(0.7f).SetEase(Ease::InBack);
  tween::Fade(SpriteRenderer, 0, 0.5f).SetDelay(0.7f);
  co_await GameUtils::MoveOverSeconds(Owner(), Farm::instance->UIWater->WaterImage->Owner(), 1, {0, 40, 0});
  Settle();
  PlaySound("Water_2");
  // The flight takes 1 second, but shrinking and fading end at 0.7 + 0.5 = 1.2, so the drop stays
  // until 1.3.
  co_await Seconds(0.3f);
  Owner()->Destroy();
  Main::main->Save();
}

void CollectWater::Credit() { ++PlayerData().FarmSave.Water; }

}  // namespace game
