/*
 * Builds a farm item and runs its selection, its name bubble and its highlights. The grid's
 * SelectedFarmItem and the item's own status both tell that it is selected; Select sets both, and
 * OnUpdate deselects an item when the grid has moved on to another. Spawn hands over a bought item
 * as already being carried, and DeSelect clears an item's traces in the grid. Timers counted in
 * OnUpdate decide when the bubble goes and when taps count again.
 */
#include "farm/farm_item.h"

#include "economy/drag_collect.h"
#include "economy/drag_water_bucket.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_animal.h"
#include "farm/farm_grid.h"
#include "farm/farm_item_animal_pen.h"
#include "farm/farm_item_menu.h"
#include "farm/grid_snap.h"
#include "farm/in_free_area.h"
#include "farm/item_templates.h"
#include "farm/scenery/iso_position.h"
#include "farm/store_item.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "progression/arrow_help.h"

namespace game {
namespace {

constexpr float kProductInfoSeconds = 3;
constexpr float kOverlayAlpha = 0.5f;
constexpr Vec3 kAboveAnimal{0, 150, 0};

FarmGrid& TheGrid() { return *Farm::instance->FarmGrid; }

}  // namespace

// Returns null when the entry has no template, so callers have to check. A loaded item is finished
// after the build; a bought one is also marked unpaid, set to Moving and entered as dragged,
// selected and hovered, so that the grid carries it at once.
FarmItem* FarmItem::Spawn(Vec3 position, const game::StoreItem* storeItem, bool fromStore) {
  const ItemBuilder* build = FindItemTemplate(*storeItem);
  if (!build) {
    LogError("There is no item template for \"{}\"", storeItem->Name);
    return nullptr;
  }
  Object* object = Farm::instance->Owner()->Build("", [&](Object* root) {
    root->Name = fmt::format("FarmItem_{}_{}", storeItem->Name, root->Id());
    root->SetPosition({position.x, 0, position.z});
    (*build)(root, *storeItem);
    root->Get<FarmItem>()->UpdateFarmItemSprites();
  });
  FarmItem* item = object->Get<FarmItem>();
  if (!fromStore) return item;

  item->paid_ = false;
  item->SpawnedNow = true;
  item->SetStatus(FarmStatus::Moving);
  FarmGrid& grid = TheGrid();
  Farm::instance->DraggingItem = grid.DraggingFarmItem = grid.SelectedFarmItem = grid.FarmItemMouseOver = item;
  grid.MouseDownTickCount = 10;
  grid.CarryWithPointer = true;
  return item;
}

// Field has to be set by now, while FarmItemMenu may be missing. The bubble's place is remembered
// because the overload of ShowProductInfo for animals moves it.
void FarmItem::OnCreate() {
  FarmItemBase = Owner()->Get<game::FarmItemBase>();
  spriteRendererStartPos_ = Field->Owner()->LocalPosition();
  if (FarmItemMenu) originalProductInfoPos_ = FarmItemMenu->ProductInfo->Owner()->LocalPosition();
  HideMenu();
}

void FarmItem::OnEnable() { ItemsList.emplace_back(this); }

void FarmItem::OnDisable() {
  std::erase_if(ItemsList, [this](const FarmItem* item) { return !item || item == this; });
}

bool FarmItem::MouseIsOver() const { return Farm::instance && Farm::instance->FarmItemsMouseOver.IsMouseOver(this); }

void FarmItem::MouseUp() {
  if (DeselectTickCount > 0 || QuicandoTickCount > 0 || (RequiredStoreItem && !StoreItem)) return;
  Select();
}

void FarmItem::Select() {
  FarmGrid& grid = TheGrid();
  if (IsDragging() || grid.MovingCamera || QuicandoTickCount > 0) return;
  // An item selected before this one is not told here: its own OnUpdate finds that the grid names
  // another and deselects it.
  grid.SelectedFarmItem = this;
  ClickEvent();
  if (auto* pen = dynamic_cast<FarmItemAnimalPen*>(FarmItemBase.Get())) pen->SelectedAnimal = nullptr;
  if (FarmItemBase) FarmItemBase->ShowSelectedUI();
  if (ArrowPointingTo) ArrowPointingTo->FadeOut();
  if (FarmItemMenu) FarmItemMenu->Show();
  // Selecting again shows the menu and the bubble anew, but the sound, the base's Select and the
  // status change belong to the first time.
  if (!IsSelected()) {
    PlaySound("sfx_select");
    if (FarmItemBase) FarmItemBase->Select();
    SetStatus(FarmStatus::Selected);
  }
  ShowProductInfo();
  GridSnap->ZoomToIfNeeded();
  // Decided at once, so that what floats over it is laid out for where the camera goes from the first frame.
  if (!InFreeArea::AllFit(*this)) Farm::instance->CameraZoom->MoveCameraToObject = Owner();
  if (grid.SelectedFarmItem && grid.SelectedFarmItem != this) grid.SelectedFarmItem->DeSelect(true);
}

void FarmItem::DeSelect(bool changeFarmStatus) {
  HideProductInfo();
  // For one second MouseUp ignores the item; Select does not look at this count.
  DeselectTickCount = 1;
  if (changeFarmStatus) {
    // The drag ends while GridCellBeforeMoving and SpawnedNow still hold their values; both are
    // cleared below.
    EndDrag();
    SetStatus(FarmStatus::OnBoard);
  }
  GridCellBeforeMoving = nullptr;
  SpawnedNow = false;
  UIVisible = false;
  HideMenu();

  FarmGrid& grid = TheGrid();
  // Only its own entries are cleared, since DeSelect also runs after the grid has taken up another
  // item.
  if (grid.DraggingFarmItem == this) grid.DraggingFarmItem = nullptr;
  if (grid.SelectedFarmItem == this) grid.SelectedFarmItem = nullptr;
  if (FarmItemBase) FarmItemBase->DeSelect();
  Farm::instance->DragWaterBucket->HideFor(FarmItemBase);
  Farm::instance->DragCollect->HideFor(FarmItemBase);
}

void FarmItem::SetDeselectOnMouseRelease() {
  // The menu goes at once, but the deselection waits until OnUpdate sees the pointer released,
  // because DeSelect also hides the water bucket and the collecting tool for this item.
  DeselectOnMouseRelease = true;
  HideMenu();
}

void FarmItem::HideMenu() {
  if (Menu) Menu->Owner()->SetActive(false);
}

void FarmItem::ShowProductInfo() {
  if (!StoreItem || !PopUpProductInfo(StoreItem->LocalizedItemName())) return;
  // The overload for animals moves the same bubble, so its place is restored here.
  FarmItemMenu->ProductInfo->Owner()->SetLocalPosition(originalProductInfoPos_);
  if (ArrowPointingTo) ArrowPointingTo->FadeOut();
}

void FarmItem::ShowProductInfo(FarmAnimal* animal, const std::string& localizedItemName) {
  if (PopUpProductInfo(localizedItemName))
    FarmItemMenu->ProductInfo->Owner()->SetPosition(animal->Owner()->Position() + kAboveAnimal);
}

bool FarmItem::PopUpProductInfo(const std::string& name) {
  if (!FarmItemMenu || PointerOverInterface()) return false;
  CanvasGroup* bubble = FarmItemMenu->ProductInfo;
  FarmItemMenu->ProductInfoLabel->Set(name);
  bubble->Owner()->SetActive(true);
  bubble->Alpha = 0;
  // A fade still running from an earlier showing would work against the new one.
  tween::Kill(bubble);
  tween::Fade(bubble, 1, 0.3f);
  productInfoTickCount_ = kProductInfoSeconds;
  return true;
}

void FarmItem::HideProductInfo() {
  productInfoTickCount_ = 0;
  if (FarmItemMenu) FarmItemMenu->ProductInfo->Owner()->SetActive(false);
  if (ArrowPointingTo) ArrowPointingTo->FadeIn();
}

void FarmItem::OnUpdate() {
  const float seconds = DeltaTime();
  if (DeselectTickCount > 0) DeselectTickCount -= seconds;
  if (QuicandoTickCount > 0) QuicandoTickCount -= seconds;
  // The seconds of the present drag, 0 again once it is over. The grid uses them to tell whether a
  // release may put the item down, and UpdateHighlights uses them for its fade.
  MovingTickCount = IsDragging() ? MovingTickCount + seconds : 0;
  if (productInfoTickCount_ > 0) {
    productInfoTickCount_ -= seconds;
    if (productInfoTickCount_ <= 0) HideProductInfo();
  }
  if (ArrowPointingTo) UpdateArrow();
  if (DeselectOnMouseRelease && !input::MouseHeld()) {
    DeselectOnMouseRelease = false;
    DeSelect(true);
  }
  UpdateHighlights();
  UpdateLifting();
  if (IsSelected() && TheGrid().SelectedFarmItem != this) DeSelect(true);
}

void FarmItem::UpdateArrow() {
  const ArrowType type = ArrowPointingTo->ArrowType;
  if ((type == ArrowType::Water && FarmItemStatus != game::FarmItemStatus::NeedWater) ||
      (type == ArrowType::Collect && FarmItemStatus != game::FarmItemStatus::Ready)) {
    ArrowPointingTo->Hide();
    ArrowPointingTo = nullptr;
  }
}

void FarmItem::ShowLiftedBy(IsoPosition* lifting) {
  lifting_ = lifting;
  // Forgetting what was shown makes the next UpdateLifting pass the present state to the new
  // object.
  liftShown_.reset();
}

void FarmItem::UpdateLifting() {
  const bool lifted = IsDragging() || QuicandoTickCount > 0;
  if (liftShown_ == lifted || !lifting_) return;
  liftShown_ = lifted;
  lifting_->Show(lifted);
}

void FarmItem::UpdateHighlights() {
  const bool selected = TheGrid().SelectedFarmItem == this && !IsDragging();
  const bool glows = (selected || (FarmItemBase && FarmItemBase->NeedGlowDraggingItem())) && QuicandoTickCount <= 0;
  const bool shown = glows || IsDragging();
  // Nearly all items show no ground, and reaching for it in every frame is a good part of a large farm's update.
  if (!shown && !groundShown_) return;
  Object* ground = Grid->Owner();
  ground->SetActive(shown);
  // Because this still holds true in the first frame without highlights, that frame gets past the
  // return above and switches the ground off.
  groundShown_ = shown;
  if (!shown) return;

  FieldGlow->SetEnabled(glows);
  Grid->SetEnabled(IsDragging());
  if (!IsDragging()) return;
  // The tint has an alpha of 0.2 after 0.2 seconds of dragging and stays at 0.5 from half a second
  // on.
  const float alpha = std::min(MovingTickCount, kOverlayAlpha);
  Grid->Color = IsOnValidPosition() ? Color(0, 1, 0, alpha) : Color(1, 0, 0, alpha);
}

}  // namespace game
