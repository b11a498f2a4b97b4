/*
 * Runs one batch of honey at a time. A tool arriving on the hive leads to StartHoneyProduction,
 * whose routine spends the feed, waits until Production.WillComplete and ends in HoneyCompleted;
 * CollectHoney returns the hive to rest. ProducingHoney and ProductionCompleted carry the state
 * between these steps: both false means at rest, and the choice of panel and the save record
 * follow from them. SpeedUp does not stop the routine but moves its end time.
 */
#include "farm/farm_item_bee_hive.h"

#include "core/main.h"
#include "economy/barn_silo.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_speed_up.h"
#include "farm/store_item.h"
#include "level/collect_item.h"
#include "level/diamond_use.h"
#include "platform/animation/particles.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace game {

void FarmItemBeeHive::StartHoneyProduction() {
  if (ProducingHoney || ProductionCompleted || StoreItemBeeFood->QtdeStored() <= 0) return;
  FarmEvents::instance->StartRoutine(MakeHoney());
}

Routine FarmItemBeeHive::MakeHoney() {
  constexpr float kFillSeconds = 0.5f;
  PlayerData().FarmQuests.FeedAnimal("bee");
  StoreItemBeeFood->Use(1);
  PlaySound("sfx_bees");
  if (Farm::instance->MouseOverFarmItem() == FarmItem) HoneyProgress->Show();
  ProducingHoney = DoingSkipableOperation = true;
  ShowPicture(BeeHive2);
  Production = ProductionTime::FromNow(StoreItemProduces->Time);
  // The end time is read again on each pass, so when SpeedUp sets it to the current time, the loop
  // ends at its next check, after a wait of about 0.1 seconds at most.
  while (GameTime() < Production.WillComplete) {
    HoneyProgress->ShowTime(Production);
    co_await Seconds(0.1f);
  }

  HoneyProgress->ShowTime(Production);
  // The full hive fades in while the working one is still on; CompleteProduction then leaves a
  // single picture.
  BeeHive3->Owner()->SetActive(true);
  BeeHive3->Color = WithAlpha(kWhite, 0);
  tween::Fade(BeeHive3, 1, kFillSeconds);
  // This is set before the wait, so the honey can be collected while the picture still fades in.
  ProductionCompleted = true;
  ProducingHoney = DoingSkipableOperation = false;
  co_await Seconds(kFillSeconds);
  // A quick hand may have collected it already.
  if (ProductionCompleted) HoneyCompleted(false);
}

void FarmItemBeeHive::HoneyCompleted(bool loading) {
  // MakeHoney has already set this, but a call with `loading` may come without that routine having
  // run.
  ProductionCompleted = true;
  CompleteProduction(loading);
}

void FarmItemBeeHive::CompleteProduction(bool loading) {
  Ready->Play();
  HoneyProgress->Hide();
  FarmItem->Menu->Owner()->SetActive(false);
  ShowPicture(BeeHive3);
  if (!loading) Farm::instance->Save();
}

void FarmItemBeeHive::CollectHoney() {
  if (!ProductionCompleted) return;
  // Space is checked before anything changes, so with a full store the honey stays ready for a
  // later try.
  if (!Farm::instance->BarnSilo->IsThereEnoughSpace(StoreItemProduces->Produces))
    return Farm::instance->ShowBarnSiloFull();
  ProductionCompleted = false;
  ++CollectedCount;
  CollectItem::Spawn(StoreItemProduces, FarmItem->Center, StoreItemProduces->XPCollect, 0.4f);
  ShowPicture(BeeHive1);
  Ready->Stop();
}

void FarmItemBeeHive::SpeedUp() {
  const auto finish = [this] {
    // The callback runs later than the dialog opens, and the honey may be done by then; in that
    // case no diamonds are used.
    if (!ProducingHoney || GameTime() >= Production.WillComplete) return;
    DiamondUse::SpawnFarm(StoreItemProduces->PriceToSpeedUp(), FarmItem->CenterPosition());
    Production.WillComplete = GameTime();
  };
  Farm::instance->FarmSpeedUp->ShowBeeHive({this, finish}, HoneyProgress);
}

void FarmItemBeeHive::ShowSelectedUI() {
  const Farm& farm = *Farm::instance;
  FrameWithCamera();
  // The sound and the selection belong to the opening only; a call while UIVisible is set just
  // refreshes the panels.
  if (!std::exchange(FarmItem->UIVisible, true)) {
    PlaySound("sfx_fastshow");
    farm.FarmGrid->SelectedFarmItem = FarmItem;
    DragToFarmItem::UpdateCanDragAll();
  }
  FarmItem->Menu->Owner()->SetActive(false);
  HidePanels();
  if (ProductionCompleted) {
    farm.DragCollectFood->Show(this, nullptr);
  } else if (ProducingHoney) {
    HoneyProgress->Show();
  } else {
    farm.DragFood->Show(this, nullptr);
  }
  HoneyProgress->labelTitle->Set(StoreItemProduces->LocalizedItemSpriteName());
}

void FarmItemBeeHive::DeSelect() {
  HidePanels();
  Farm::instance->CameraZoom->ResetSavedCameraZoom();
}

void FarmItemBeeHive::DisableItemsStartDrag() { HidePanels(); }

void FarmItemBeeHive::OnCreate() {
  FarmItemBase::OnCreate();
  HoneyProgress->Hide();
  HoneyProgress->labelTitle->Set(StoreItemProduces->LocalizedItemSpriteName());
  ShowPicture(BeeHive1);
}

void FarmItemBeeHive::OnUpdate() {
  if (ProductionCompleted && !Ready->IsEmitting()) Ready->Play();
}

void FarmItemBeeHive::AddToRecord(FarmItemSave& record) const {
  // The feed is spent at the start, so a batch that is still running is recorded as completed and
  // not lost.
  record.HoneyProductionCompleted = ProducingHoney || ProductionCompleted;
}

void FarmItemBeeHive::ShowPicture(const SpriteRenderer* shown) {
  for (SpriteRenderer* picture : {BeeHive1, BeeHive2, BeeHive3}) picture->Owner()->SetActive(picture == shown);
}

void FarmItemBeeHive::HidePanels() {
  Farm::instance->DragFood->HideFor(this);
  Farm::instance->DragCollectFood->HideFor(this);
  HoneyProgress->Hide();
}

}  // namespace game
