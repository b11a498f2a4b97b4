/*
 * Handles the selection of the mill, its feed panel and the start of production. Selecting it
 * opens the canvas and moves the camera, and DeSelect undoes both. SelectItem describes a pressed
 * tile, while StartItemProduction checks the barn's space and passes the feed to a free slot,
 * which does the timing itself.
 */
#include "economy/farm_windmill.h"

#include <algorithm>

#include "core/game_utils.h"
#include "economy/barn_silo.h"
#include "economy/drag_to_farm_item.h"
#include "economy/farm_windmill_feed_slot.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/farm_tutorial.h"

namespace game {

void FarmWindmill::OnCreate() {
  // ShowSelectedUI takes an active canvas to mean that the mill is already selected, so it has to
  // start switched off.
  Canvas->Owner()->SetActive(false);
  for (DragToFarmItem* tile : Interface->GetAllInChildren<DragToFarmItem>()) {
    tile->FarmItem = this;
    ListDragToFarmItem.emplace_back(tile);
  }
}

void FarmWindmill::ShowGoodInfo(bool show) {
  GoodInfo->SetActive(show);
  Hint->SetActive(!show);
}

void FarmWindmill::OnEnable() { ShowGoodInfo(false); }

void FarmWindmill::OnDisable() {
  FarmItemBase::OnDisable();
  // Disabling may come when the tutorial or its arrow does not exist, so both are tested here.
  if (FarmTutorial::instance && FarmTutorial::instance->ArrowChickenFeed)
    FarmTutorial::instance->ArrowChickenFeed->Hide();
}

void FarmWindmill::UpdateSlots() {
  for (FarmWindmillFeedSlot* slot : Slots) slot->UpdateSlot();
}

void FarmWindmill::ShowSelectedUI() {
  // A tap asks twice. The second time must not take the zoomed view for the one to go back to.
  if (Canvas->Owner()->ActiveSelf()) return;
  Farm* farm = Farm::instance;
  FarmTutorial::instance->CheckWindMillTutorials();
  farm->FarmGrid->SelectedFarmItem = FarmItem;
  // The view is saved before the camera is given its new target, because DeSelect goes back to the
  // saved one.
  farm->CameraZoom->SaveCameraZoom(true);
  farm->CameraZoom->MoveCameraToObject = Focus;
  Canvas->Owner()->SetActive(true);
  ShowUI(Interface, 0);
}

void FarmWindmill::DeSelect() {
  Canvas->Owner()->SetActive(false);
  Farm::instance->FarmGrid->SelectedFarmItem = nullptr;
  // The mill can be closed without a tile having been pressed.
  if (SelectedItem) SelectedItem->Arrow->Owner()->SetActive(false);
  SelectedItem = nullptr;
  ShowGoodInfo(false);
  FarmTutorial::instance->ArrowChickenFeed->Hide();
  Farm::instance->CameraZoom->ResetSavedCameraZoom();
}

void FarmWindmill::SelectItem(DragToFarmItem* tile) {
  const StoreItem* feed = tile->StoreItem;
  SelectedItem = tile;
  tile->Owner()->MoveToFront();
  ShowGoodInfo(true);
  // The box is first put on the tile itself, and then raised by 150 in its own anchored units.
  GoodInfo->SetPosition(tile->Owner()->Position());
  GoodInfo->SetAnchoredPosition(GoodInfo->AnchoredPosition() + Vec2(0, 150));
  FeedTitle->SetTerm(feed->Name);
  FeedTime->Set(GameUtils::SecondsToTimeText(feed->Time));
  frameInfo->SetActive(feed->IsUnlockedByFarmUpgrade());
  frameLocked->SetActive(!feed->IsUnlockedByFarmUpgrade());
  // The text counts upgrades, not levels. The farm starts at level 1, so a feed that requires
  // level 3 is announced for upgrade 2.
  labelUnlockAt->Set(Format(Translate("unlockatfarmupgrade"), feed->RequiresFarmLevel - 1));
}

void FarmWindmill::StartItemProduction(DragToFarmItem* tile) {
  ShowGoodInfo(false);
  FarmTutorial::instance->ArrowChickenFeed->Hide();
  // Tested before a slot is taken, so a refusal leaves the slots and the barn's count of feed in
  // production as they were.
  if (!Farm::instance->BarnSilo->IsThereEnoughSpace(tile->StoreItem->Produces)) {
    Farm::instance->ShowBarnSiloFull();
    return;
  }
  // Takes the first free slot in array order. Locked slots do not count as free, and if there is
  // none, nothing starts and no sound plays.
  const auto slot = std::ranges::find_if(Slots, [](const FarmWindmillFeedSlot* each) { return each->IsFree(); });
  if (slot == Slots.end()) return;
  (*slot)->SetItem(tile->StoreItem);
  tile->BackToOriginalPos();
  PlaySound("sfx_mill");
}

}  // namespace game
