/*
 * Gives placed items their shared groundwork: joining the farm's lists when enabled, leaving
 * FarmItems when disabled, and writing a save record. Producers add to this through virtual hooks:
 * SaveData calls AddToRecord, UpdateFarmItemStatus starts the growth routine of the category, and
 * UpdateGlow asks NeedGlowDraggingItem. The rest relies on FarmItem, which OnCreate looks up, so
 * an override has to call the base one.
 */
#include "farm/farm_item_base.h"

#include <algorithm>

#include "core/farm_save.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_events.h"
#include "farm/farm_item.h"
#include "farm/grid_snap.h"
#include "farm/store_item.h"

namespace game {

std::optional<FarmItemSave> FarmItemBase::SaveData() const {
  if (!FarmItem || !FarmItem->StoreItem || !FarmItem->GridSnap) {
    LogError("\"{}\" cannot be saved: it lacks its item, its entry or its footprint", Owner()->Name);
    return std::nullopt;
  }
  FarmItemSave record(FarmItem->StoreItem->Name, FarmItem->GridSnap->GridPosition, FarmItem->FarmItemStatus,
                      CollectedCount, FarmItem->Flipped);
  AddToRecord(record);
  return record;
}

void FarmItemBase::UpdateFarmItemStatus() {
  const ItemCategory category = FarmItem->StoreItem->ItemCategory;
  if (category == ItemCategory::Crop || category == ItemCategory::Flower)
    FarmEvents::instance->StartRoutine(AnimateCrop3Steps());
  if (category == ItemCategory::Tree) FarmEvents::instance->StartRoutine(AnimateTree());
}

bool FarmItemBase::MouseIsOver() const { return Farm::instance->FarmItemsMouseOver.IsMouseOver(this); }

void FarmItemBase::OnCreate() { FarmItem = Owner()->Get<game::FarmItem>(); }

void FarmItemBase::OnEnable() {
  // Ids rise with age, so the list comes back from a level in the order that it had.
  auto& list = FarmItem->StoreItem ? Farm::instance->FarmItems : Farm::instance->FarmItemsAlreadyOnBoard;
  // The first entry whose id is not below this one's marks the place. With 3, 7 and 9 in the list,
  // 5 goes in before 7; if 7 itself is enabled again, the entry found is the item and nothing is
  // added.
  const auto place =
      std::ranges::find_if(list, [this](const FarmItemBase* other) { return other && other->Id() >= Id(); });
  if (place == list.end() || place->Get() != this) list.insert(place, this);
}

void FarmItemBase::OnDisable() {
  if (Farm::instance) std::erase(Farm::instance->FarmItems, this);
}

void FarmItemBase::UpdateGlow() {
  if (NeedGlowDraggingItem() == glowing_) return;
  glowing_ = !glowing_;
  glowTween_.Kill();
  // A killed tween can leave the scale between 1 and 1.02, so it is reset before a new one starts
  // from it.
  Owner()->SetScale(1);
  if (glowing_) glowTween_ = tween::Scale(Owner(), 1.02f, 0.2f).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

void FarmItemBase::ShowUI(Object* dialog, float autoHide) {
  // Running tweens on the dialog are stopped first, or one that still shrinks it would work
  // against the pop-up.
  tween::Kill(dialog);
  tween::Scale(dialog->SetActive(true)->SetScale(0.7f), 1, 0.5f).SetEase(Ease::OutBack);
  if (autoHide > 0) StartRoutine(HideLater(dialog, autoHide));
}

Routine FarmItemBase::HideLater(Ref<Object> dialog, float seconds) {
  co_await Seconds(seconds);
  tween::Scale(dialog, 0, 0.5f).SetEase(Ease::InBack).OnComplete({dialog, [dialog] { dialog->SetActive(false); }});
}

void FarmItemBase::FrameWithCamera() const {
  Farm::instance->CameraZoom->SaveCameraZoom(true);
  Farm::instance->CameraZoom->MoveCameraToObject = FarmItem->Center;
}

}  // namespace game
