/*
 * Waters a thirsty plant: a tool arriving on it is checked and paid for in ExecuteArrivedOnItem,
 * then the Water routine brings the bucket over, plays its timeline and starts the growth.
 * UsingWater is raised at the start of that routine and keeps a second watering from being
 * accepted.
 */
#include "farm/farm_item_drag_food.h"

#include "core/main.h"
#include "economy/drag_food.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "platform/animation/timeline.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void FarmItemDragFood::ShowSelectedUI() {
  Farm::instance->DragFood->Hide();
  Farm::instance->FarmGrid->SelectedFarmItem = FarmItem;
  ShowProgress();
  if (!UsingWater && Status() == FarmItemStatus::NeedWater) Farm::instance->DragFood->Show(this, nullptr);
}

void FarmItemDragFood::Select() {
  if (Status() == FarmItemStatus::NeedWater) FarmItem->SetStatus(FarmStatus::Selected);
}

void FarmItemDragFood::DisableItemsStartDrag() { Farm::instance->DragFood->Hide(); }

void FarmItemDragFood::ExecuteArrivedOnItem(Vec3 position) {
  Main::main->SetBlockedUITickCount(0.5f);
  Farm::instance->NeedMouseUp = true;
  int& water = PlayerData().FarmSave.Water;
  // A refused watering takes nothing. With 3 water in the save, a plant that needs 2 leaves 1, and
  // one that needs 4 is turned away.
  if (Status() != FarmItemStatus::NeedWater || UsingWater || water < FarmItem->StoreItem->Water) return;
  water -= FarmItem->StoreItem->Water;
  StartRoutine(Water(position));
}

void FarmItemDragFood::OnUpdate() {
  PlantProducer::OnUpdate();
  AdvanceClock(DeltaTime());
}

Routine FarmItemDragFood::Water(Vec3 position) {
  constexpr float kLiftSeconds = 0.3f;
  UsingWater = true;
  NudgeSign();
  Object* bucket = Bucket->Owner()->SetPosition(position)->SetActive(true);
  bucket->Get<SpriteRenderer>()->Color = kWhite;
  tween::LocalMove(bucket, IsTree() ? Vec3(64, 330, 67) : Vec3(-104, 365, 67), kLiftSeconds).SetEase(Ease::InSine);
  // The wait is as long as the move, so the timeline starts when the bucket is in place.
  co_await Seconds(kLiftSeconds);
  Bucket->Play();
  UpdateFarmItemStatus();
}

}  // namespace game
