

/*
 * Turns the drag of a store picture into a purchase. A press runs the checks and, if none refuses,
 * lifts the picture onto the store's drag layer. While the drag lasts, each frame tests whether
 * the picture has left the panel: an ordinary entry is then handed to the store's Buy, but an
 * animal waits for its release over a pen. Dragging marks a drag in progress, and a release or a
 * disabling clears it before the picture goes back.
 */
#include <algorithm>
#include <utility>

#include "core/form_dialog.h"
#include "core/main.h"
#include "economy/frame_store.h"
#include "economy/store_button.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/store_item.h"
#include "level/coin_use.h"
#include "level/xp_bonus.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "progression/farm_tutorial.h"

namespace game {
namespace {

constexpr int kAnimalsInAPen = 3;

constexpr struct {
  std::string_view Animal, Pen, Term;
} kNeededPens[] = {{"chicken", "chicken_coop", "needchickencoop"},
                   {"pig", "pig_pen", "needpigpen"},
                   {"cow", "cow_pen", "needcowpen"},
                   {"duck", "duck_lake", "needducklake"}};

// The list can hold null items and items without a store entry, so both are ruled out before the
// name is read.
bool FarmHas(std::string_view name) {
  return std::ranges::any_of(FarmItem::ItemsList, [name](const FarmItem* item) {
    return item && item->StoreItem && item->StoreItem->Name == name;
  });
}

// One that has room. A tree that stands in front of it is not in the way.
FarmItemAnimalPen* PenUnderPointerFor(const StoreItem* animal) {
  FarmGrid* grid = Farm::instance->FarmGrid;
  // The hits are refreshed first, so that the loop sees what lies under the pointer now. Hits
  // without a pen, pens for another animal and full pens are passed over.
  grid->UpdateRaycastHits();
  for (const RayHit& hit : grid->RaycastHits()) {
    auto* pen = hit.Object ? hit.Object->GetInParents<FarmItemAnimalPen>() : nullptr;
    if (pen && pen->StoreItemAnimal == animal && pen->TotalAnimals() < kAnimalsInAPen) return pen;
  }
  return nullptr;
}

}  // namespace

bool StoreButton::CanAfford() const { return PlayerData().Gold >= StoreItem->Price; }

void StoreButton::TouchStart() {
  CanBeDragged = true;
  CheckCanBuyNow();
  // Listeners hear of a refused press too, and they run before CanBeDragged is read.
  BeforeDrag();
  if (!CanBeDragged) return;

  Dragging = true;
  Farm::instance->DraggingStoreItem = this;
  Owner()->GetInParents<ScrollView>()->SetEnabled(false);
  // It may still be gliding back from the last drag.
  tween::Kill(Picture());
  // The new parent also sets the frame in which OnUpdate measures x against kBuyBeyondX.
  Picture()->SetParent(Farm::instance->frameStore->DragItemTransform);
  tween::Scale(Picture(), 1.2f, 0.5f).SetEase(Ease::OutBounce);
  PlaySound("sfx_pop");
}

// The order decides which reason the player sees: the limit first, then the gold, then the missing
// pen.
void StoreButton::CheckCanBuyNow() {
  if (!HasQtdeAvailableToBuy()) {
    DisableDrag();
    tween::Complete(LabelQtde->Owner());
    tween::Scale(LabelQtde->Owner(), 1.2f, 1).SetEase(Ease::OutBack).SetLoops(2, Loop::Yoyo);
    return;
  }
  if (!CanAfford()) {
    NeedMoreGold();
    DisableDrag();
    return;
  }
  for (const auto& [animal, pen, term] : kNeededPens) {
    // A chicken is refused while no chicken_coop stands on the farm. An entry that no row names
    // passes.
    if (StoreItem->Name != animal || FarmHas(pen)) continue;
    DisableDrag();
    Farm::instance->frameStore->ShowMessage(Owner()->Position(), term);
    Farm::instance->frameStore->CancelHide();
  }
}

void StoreButton::NeedMoreGold() {
  // Earlier fades are completed first, so that repeated presses do not fight over the same groups.
  // The price is gone after 0.5 s, the notice is there from 1 s, and from 4 s on they change back.
  tween::Complete(CanvasPrice);
  tween::Complete(CanvasMoreCoins);
  tween::Fade(CanvasPrice, 0, 0.5f);
  tween::Fade(CanvasMoreCoins, 1, 0.5f).SetDelay(0.5f);
  tween::Fade(CanvasMoreCoins, 0, 0.5f).SetDelay(4);
  tween::Fade(CanvasPrice, 1, 0.5f).SetDelay(4);
}

void StoreButton::DisableDrag() {
  CanBeDragged = false;
  EndDrag();
  BackToOriginalPos(false);
  PlaySound("sfx_wrong");
}

void StoreButton::EndDrag() {
  TouchSelectable->Deselect();
  // OnDisable comes through here too, when the farm may already be gone.
  if (Farm::instance) Farm::instance->DraggingStoreItem = nullptr;
}

void StoreButton::BackToOriginalPos(bool withAnimation) {
  // The scroll view is looked up from the owner, since the picture itself may hang on the drag
  // layer.
  Owner()->GetInParents<ScrollView>()->SetEnabled(true);
  tween::Kill(Picture());
  // The parent comes back before the position, because originalPos_ is relative to that parent.
  Picture()->SetParent(currentParent_);
  if (withAnimation) {
    tween::AnchoredMove(Picture(), originalPos_, 0.5f).SetEase(Ease::InOutSine);
    tween::Scale(Picture(), originalScale_, 0.5f).SetEase(Ease::InBack);
  } else {
    Picture()->SetAnchoredPosition(originalPos_)->SetScale(originalScale_);
  }
}

void StoreButton::OnUpdate() {
  if (!Dragging) return;
  FarmTutorial::instance->formDialog->CloseDialogDeQualquerJeito();
  DraggingStoreButton = this;
  Farm::instance->NeedMouseUp = true;
  if (Picture()->LocalPosition().x > kBuyBeyondX && CheckStoreSpecialCases(false)) {
    Farm::instance->frameStore->Buy(this);
    EndDrag();
  }
}

void StoreButton::TouchRelease() {
  // A press that was refused buys nothing, and one that was not is settled only once.
  if (!std::exchange(Dragging, false)) return;
  DraggingStoreButton = nullptr;
  // The whole farm may be going away under the finger.
  if (!IsLive() || !Farm::instance) return;
  Farm::instance->DraggingStoreItem = nullptr;
  // The glide back starts before the special cases, and a successful animal purchase cuts it short
  // by placing the picture at once.
  BackToOriginalPos(true);
  CheckStoreSpecialCases(true);
}

void StoreButton::OnDisable() {
  if (!Dragging) return;
  Dragging = false;
  DraggingStoreButton = nullptr;
  EndDrag();
  // The tree must not change while it is being switched off.
  tween::After(0, {this, [this] { BackToOriginalPos(false); }});
}

bool StoreButton::CheckStoreSpecialCases(bool justReleased) {
  if (!StoreItem->StoreItemGoesInto) return true;
  frameStore* store = Farm::instance->frameStore;
  // A pen that the panel covers is not the player's aim.
  if (justReleased && !store->Visible) BuyAnimalOntoPen();
  // Hiding the panel in mid-drag uncovers the pens, and lets the later release pass the Visible
  // test above.
  if (CanAfford()) store->Hide();
  return false;
}

void StoreButton::BuyAnimalOntoPen() {
  Farm* farm = Farm::instance;
  FarmItemAnimalPen* pen = PenUnderPointerFor(StoreItem);
  // Gold and limit are tested again, because time has passed since the press. Without a fitting
  // pen nothing is spent.
  if (!pen || !CanAfford() || !HasQtdeAvailableToBuy()) return;

  CoinUse::SpawnFarm(StoreItem->Price, pen->FarmItem->CenterPosition());
  XPBonus::Spawn(pen->FarmItem->CenterPosition(), StoreItem->XPBuy);
  pen->AddAnimal(true);
  BackToOriginalPos(false);
  PlayerData().FarmQuests.BoughtItem(StoreItem->Name);
  farm->frameStore->HideStore();
  FarmTutorial::instance->CheckTutorials();
}

}  // namespace game
