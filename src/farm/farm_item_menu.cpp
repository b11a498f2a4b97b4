/*
 * Runs the row of buttons for one farm item. Show sets the buttons' state before the row appears,
 * and OnUpdate repeats that each frame, since money, growth and the number owned can change while
 * it is open. The button actions pass on to the item or to the farm's dialogs. Moving and flipping
 * both end in the item's StartDrag, so the item is then in the hand and must be dropped.
 */
#include "farm/farm_item_menu.h"

#include "core/main.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_delete_item.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_bee_hive.h"
#include "farm/farm_item_drag_water_bucket.h"
#include "farm/farm_speed_up.h"
#include "farm/store_item.h"
#include "platform/text/text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

// Each button's object name with the term of its tooltip. ShowInfo matches on the name, so
// renaming a button means changing it here too.
constexpr std::pair<std::string_view, std::string_view> kTooltips[] = {{"btBuyAnother", "buyanother"},
                                                                       {"btFlip", "flip"},
                                                                       {"btMove", "move"},
                                                                       {"btRemove", "remove"},
                                                                       {"btSpeedUp", "speedup"}};
// In the menu's own units.
constexpr Vec3 kTooltipRise{0, 62, 0};

}  // namespace

// UpdatePosition always offsets from this position, so its shifts do not add up from frame to
// frame.
void FarmItemMenu::OnCreate() { originalPos_ = Owner()->AnchoredPosition(); }

void FarmItemMenu::Show() {
  if (Owner()->ActiveSelf()) return;
  // First, so that the buttons are laid out as they are shown.
  UpdateButtons();
  Owner()->SetActive(true);
  if (AutoUpdatePositionScale) UpdatePosition();
  // The buttons spring up where they stand, since the whole menu keeps the scale that suits the zoom, and the row keeps
  // its size, which the tools beside the item keep clear of.
  for (Object* button : btRemove->Owner()->Parent()->Children()) {
    tween::Kill(button);
    tween::Scale(button->SetScale(0.4f), 1, 0.25f).SetEase(Ease::OutBack);
  }
}

void FarmItemMenu::UpdatePosition() {
  const float zoom = Farm::instance->CameraZoom->Zoom01;
  // At a zoom of 0.5 the scale is 1.1 * 2 = 2.2 and the row sits 50 lower. MaxScale is thus the
  // scale at zoom 0, not an upper limit.
  Owner()->SetScale(MaxScale * (1 + 2 * zoom));
  Owner()->SetAnchoredPosition(originalPos_ + Vec2(0, RoundToInt(zoom * -100)));
}

void FarmItemMenu::OnUpdate() {
  UpdateButtons();
  if (AutoUpdatePositionScale) UpdatePosition();
  // Only the hive uses the two food tools, so any other item's menu keeps them hidden.
  if (dynamic_cast<FarmItemBeeHive*>(FarmItem->FarmItemBase.Get())) return;
  Farm::instance->DragFood->Hide();
  Farm::instance->DragCollectFood->Hide();
}

void FarmItemMenu::UpdateButtons() {
  const StoreItem& entry = *FarmItem->StoreItem;
  const PlayerSaveData& data = PlayerData();
  // Without a speed-up button this stays false, which keeps the remove button visible, as the two
  // take turns.
  const bool growing = btSpeedUp && entry.CanSpeedUp && FarmItem->FarmItemBase->DoingSkipableOperation;
  if (btSpeedUp) {
    btSpeedUp->Owner()->SetActive(growing);
    btSpeedUp->Interactable = data.Diamonds > 0;
  }

  // A young farm keeps the last of each thing that produces, since its orders need them all.
  const int owned = entry.QtdeBoughtOnFarm();
  const bool ornament =
      entry.ItemCategory == ItemCategory::Decoration || entry.ItemCategory == ItemCategory::FencesAndPaths;
  btRemove->Owner()->SetActive(!growing);
  // At farm level 1 a player of level 2 cannot remove the only one of a crop, but can remove one
  // of two, or any fence.
  btRemove->Interactable = data.XPLevel >= 2 && (ornament || owned > 1 || data.FarmSave.FarmLevel > 1);
  btFlip->Owner()->SetActive(entry.CanFlip);
  // A Max of 0 or less means no limit. With a Max of 5 and 5 owned, no amount of gold enables the
  // button.
  btBuyAnother->Interactable = data.Gold >= entry.Price && (entry.Max() <= 0 || owned < entry.Max());
}

void FarmItemMenu::MoveWithInterface() {
  Farm* farm = Farm::instance;
  farm->FarmGrid->NeedReleaseFinger = 1;
  // FarmItem::Land clears this again.
  farm->FarmGrid->CarryWithPointer = true;
  FarmItem->StartDrag(true);
  farm->CameraZoom->ResetSavedCameraZoom();
}

void FarmItemMenu::Flip() {
  FarmItem->Flip();
  // The turned item may no longer fit. Lifting it leaves that to EndDrag, which restores the old
  // place and direction if the drop is not valid.
  FarmItem->StartDrag(true);
}

void FarmItemMenu::RemoveFromFarm() { Farm::instance->FarmDeleteItem->Show(FarmItem); }

void FarmItemMenu::SpeedUp() {
  // The cast gives null for an item that is not a watered plant.
  Farm::instance->FarmSpeedUp->Show(FarmItem, dynamic_cast<FarmItemDragWaterBucket*>(FarmItem->FarmItemBase.Get()));
}

void FarmItemMenu::BuyAnother() { FarmItem->BuyAnother(); }

void FarmItemMenu::ShowInfo(Button* button) {
  Info->Alpha = 0;
  tween::Kill(Info);
  tween::Fade(Info, 1, 0.2f);
  Info->Owner()->SetActive(true)->SetPosition(button->Owner()->ToWorld(kTooltipRise));
  for (const auto& [name, term] : kTooltips) {
    if (button->Owner()->Name == name) InfoLabel->SetTerm(term);
  }
}

void FarmItemMenu::HideInfo() { Info->Owner()->SetActive(false); }

// A tooltip open at this moment would otherwise stay active.
void FarmItemMenu::OnDisable() { HideInfo(); }

}  // namespace game
