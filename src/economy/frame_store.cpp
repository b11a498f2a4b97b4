/*
 * Slides the store panel in and out, and starts the drag of a bought entry. Visible tells what is
 * wanted while the animator still catches up, so the panel is switched off only once both agree
 * that it is hidden. ShowStore and HideStore are the full opening and closing, whereas Hide and
 * CancelHide move only the panel. Buy puts a farm item under the pointer, except for four animals,
 * and then closes the store.
 */
#include "economy/frame_store.h"

#include "core/main.h"
#include "economy/frame_store_tab.h"
#include "economy/store_button.h"
#include "economy/store_tab_content.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/grid_snap.h"
#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "progression/farm_tutorial.h"

namespace game {

void frameStore::OnCreate() { Crops->Select(); }

void frameStore::OnEnable() {
  // The animator begins again with the panel out of sight.
  Visible = false;
  CanvasGroup->BlocksPointer = false;
  UpdateOnShow();
}

void frameStore::OnUpdate() {
  // An entry whose animal is on its way to a pen must stay alive.
  if (!Visible && Animator->CurrentState() == "Hidden" && !Farm::instance->DraggingStoreItem) Panel->SetActive(false);
}

void frameStore::ShowStore() {
  // A "Hide" still waiting in the animator would slide the panel straight out again.
  Animator->SetFlag("Hide", false);
  Farm::instance->CameraZoom->ZoomOut();
  FarmTutorial::instance->ArrowStore->Deactivate();
  FarmTutorial::instance->CheckStoreTutorial();
  if (FarmItem* selected = Farm::instance->FarmGrid->SelectedFarmItem) selected->DeSelect(true);

  // If the store is already open, the slide and the sound are skipped, but the badges below are
  // still refreshed.
  if (!Visible) {
    Visible = true;
    Panel->SetActive(true);
    Animator->SetTrigger("Show");
    CanvasGroup->Interactable = true;
    CanvasGroup->BlocksPointer = true;
    PlaySound("sfx_menu_in");
    UpdateOnShow();
  }
  UpdateBadges();
}

void frameStore::HideStore() {
  if (Visible) {
    Hide();
    // Hide leaves this flag alone, so that CancelHide can bring back a panel that still takes
    // input. After a full closing only ShowStore sets it again.
    CanvasGroup->Interactable = false;
  }
  // Saves even if the panel had already slid away, as it may have during a drag.
  Main::main->Save();
  UpdateBadges();
}

void frameStore::Hide() {
  if (!Visible) return;
  Visible = false;
  Animator->SetFlag("Show", false);
  Animator->SetTrigger("Hide");
  CanvasGroup->BlocksPointer = false;
}

void frameStore::CancelHide() {
  Visible = true;
  Animator->SetFlag("Hide", false);
  CanvasGroup->BlocksPointer = true;
}

void frameStore::UpdateBadges() {
  for (StoreTabContent* page : StoreTabs) page->UpdateNewItems();
}

void frameStore::ShowTab(frameStoreTab* tab) {
  tab->TabToggle()->SetOn(true);
  for (StoreTabContent* page : StoreTabs) page->Owner()->SetActive(page == tab->Content);
}

void frameStore::ShowMessage(Vec3 position, std::string_view term) {
  MessageLabel->SetTerm(term);
  Message->SetPosition(position + Vec3(100, 0, 0))->SetScale(0)->SetActive(true);
  // The delayed shrinking of an earlier message would otherwise close this one too soon. A message
  // starts to shrink after 4 seconds and is gone after 4.5.
  tween::Kill(Message);
  tween::Scale(Message, 1, 0.5f).SetEase(Ease::OutBack);
  tween::Scale(Message, 0, 0.5f).SetEase(Ease::InBack).SetDelay(4);
}

void frameStore::Buy(StoreButton* storeButton) {
  FarmTutorial::instance->ArrowCorn->Hide();
  // A story line that the drag has just closed blocks input, which would leave the item behind the pointer.
  Main::main->BlockedUITickCount = 0;
  // For the four animals no farm item is spawned here, and the call only closes the store.
  if (!CheckSpecialFarmItemDrag(storeButton)) {
    Farm::instance->FarmGrid->UpdateRaycastHits();
    FarmItem::Spawn(Farm::instance->CurrentMousePosition(), storeButton->StoreItem, true)->GridSnap->DragObject();
  }
  HideStore();
}

// The names are compared exactly, so another animal needs its own entry here or Buy will spawn it
// as a farm item.
bool frameStore::CheckSpecialFarmItemDrag(const StoreButton* storeButton) {
  const std::string& name = storeButton->StoreItem->Name;
  return name == "chicken" || name == "cow" || name == "pig" || name == "sheep";
}

}  // namespace game
