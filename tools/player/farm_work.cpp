/*
 * Does the chores on plants, hives and animals: a tap on the first target brings up a tool, and
 * DragTool carries it over that target and the rest in one press. The two forms of Tend differ in
 * how they tap and in the route they hand over. A true result says that a tool was dragged, not
 * that anything accepted it.
 */
#include "player/farm_work.h"

#include "core/dialogs.h"
#include "economy/drag_collect.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_item_animal_pen.h"
#include "player/farm_hand.h"

namespace game {
namespace {

DragToFarmItem* ShownTool() {
  const Farm& farm = *Farm::instance;
  const std::initializer_list<DragToFarmItem*> tools{farm.DragWaterBucket, farm.DragCollect, farm.DragCollectFood,
                                                     farm.DragFood};
  for (DragToFarmItem* tool : tools) {
    if (tool->IsShown()) return tool;
  }
  return nullptr;
}

// Takes the tool over the points, which are looked up only once it is in hand.
bool DragTool(Session& session, const std::function<std::vector<Vec2>()>& route) {
  session.WaitUntil([] { return ShownTool() || Dialogs::IsThereAnyVisible(); }, 1.2f);
  session.Wait(0.5f);
  // Asked again after the pause, since the wait may have ended for a dialog or run out, and a tool
  // may have gone meanwhile.
  const DragToFarmItem* tool = ShownTool();
  if (!tool || !tool->CanDrag || !session.CanReach(tool->Owner())) return false;
  session.MoveTo(session.PointOf(tool->Owner()));
  session.Press();
  // The frames run so far may have moved the camera or the animals, so points taken before the
  // press could be stale.
  for (const Vec2 point : route()) {
    if (glm::clamp(point, Vec2(0), ScreenSize()) != point) continue;
    session.Glide(point, 0.3f);
    // A hand never rests quite still.
    session.Glide(point + Vec2(2, 0), 0.05f);
  }
  session.Release();
  session.Wait(0.2f);
  return true;
}

}  // namespace

bool Tend(Session& session, const std::vector<FarmItem*>& items) {
  // The list must not be empty.
  farm_hand::TapItem(session, items.front());
  return DragTool(session, [&items] {
    std::vector<Vec2> route;
    route.reserve(items.size());
    for (const FarmItem* item : items) route.push_back(farm_hand::VisiblePointOf(item));
    return route;
  });
}

bool Tend(Session& session, const FarmAnimal* animal) {
  TapAnimal(session, animal);
  return DragTool(session, [animal] {
    std::vector<Vec2> route{PointOn(animal)};
    for (const FarmAnimal* other : animal->FarmItemAnimalPen->AnimalsList) {
      if (other != animal && other->IsLive()) route.push_back(PointOn(other));
    }
    return route;
  });
}

Vec2 PointOn(const FarmAnimal* animal) { return farm_hand::PointOf(animal->Owner()->ToWorld({0, 55, 0})); }

void TapAnimal(Session& session, const FarmAnimal* animal) {
  farm_hand::Deselect(session);
  farm_hand::BringIntoView(session, animal->Owner()->Position());
  session.Tap(PointOn(animal));
  // WaitUntil tests before it runs a frame, so without this one it could return before the camera
  // has begun to move.
  session.Frame();
  session.WaitUntil([] { return !Farm::instance->CameraZoom->MoveCameraToObject; }, 2);
}

}  // namespace game
