#include "economy/drag_to_farm_item.h"

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/farm_selectable.h"
#include "farm/in_free_area.h"
#include "farm/screen_fit.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/farm_ui.h"

namespace game {
namespace {

constexpr float kMaxScale = 1.1f;
constexpr float kAppearSeconds = 0.5f;

float Zoom01() { return Farm::instance->CameraZoom->Zoom01; }

// It keeps this far from the menu and the name of its target.
constexpr float kClearance = 8;

}  // namespace

void DragToFarmItem::UpdateCanDragAll() {
  for (DragToFarmItem* tool : std::vector(DragToFarmItemActive)) {
    if (tool) tool->UpdateCanDrag();
  }
}

void DragToFarmItem::Show(FarmItemBase* farmItem, game::FarmSelectable* farmSelectable) {
  const bool alreadyThere = IsShown() && FarmItem == farmItem && FarmSelectable == farmSelectable;
  FarmItem = farmItem;
  FarmSelectable = farmSelectable;
  Owner()->SetActive(true);
  visibleTickCount_ = 0;
  clickedOnDragItem_ = false;
  CanDrag = true;
  ShowArrow(true);
  if (labelQtde) labelQtde->Owner()->Parent()->SetActive(true);
  UpdateCanDrag();
  if (alreadyThere || !MoveToItemPosition) return;

  tween::Kill(this);
  growth_ = approach_ = 0;
  tween::Value(this, &growth_, 1, kAppearSeconds).SetEase(Ease::OutBack);
  tween::Value(this, &approach_, 1, kAppearSeconds).SetEase(Ease::InOutSine);
  Place();
}

Vec3 DragToFarmItem::NaturalPlace() const {
  // It grows as the camera draws back, and so stands further off.
  return TargetPosition() + RestOffset() * (1 + Zoom01());
}

void DragToFarmItem::HideFor(const FarmItemBase* farmItem) {
  if (FarmItem == farmItem) Hide();
}

void DragToFarmItem::BackToOriginalPos() {
  needAbortDrag_ = true;
  BeingDragged = held_ = false;
  if (MoveToItemPosition) {
    Owner()->SetPosition(originalPos_);
  } else {
    Owner()->SetAnchoredPosition(Vec2(originalPos_));
  }
}

void DragToFarmItem::ArrivedOnItem() {
  UpdateCanDrag();
  OnArrivedOnItem();
}

void DragToFarmItem::OnCreate() { originalPos_ = Vec3(Owner()->AnchoredPosition(), 0); }

void DragToFarmItem::OnEnable() {
  DragToFarmItemActive.emplace_back(this);
  if (!MoveToItemPosition) BackToOriginalPos();
}

void DragToFarmItem::OnDisable() {
  visibleTickCount_ = 0;
  BeingDragged = held_ = false;
  std::erase(DragToFarmItemActive, this);
  ReleaseCamera();
}

void DragToFarmItem::OnUpdate() {
  visibleTickCount_ += DeltaTime();
  const bool settled = visibleTickCount_ > kAppearSeconds && CanDrag;
  if (!input::MouseHeld()) {
    const bool releasedElsewhere = input::MouseReleased() && !clickedOnDragItem_;
    clickedOnDragItem_ = BeingDragged = false;
    ReleaseCamera();
    if (settled && AutoHide && releasedElsewhere) Hide();
  }
  if (!settled || !BeingDragged) return;

  if (FarmSelectable) {
    if (!FarmSelectable->MouseIsOver()) return;
    ArrivedOnItem();
    FarmSelectable->ItemDragged(this);
  } else if (FarmItem && FarmItem->MouseIsOver()) {
    ArrivedOnItem();
    Deselect();
  }
}

void DragToFarmItem::OnLateUpdate() {
  if (MoveToItemPosition && FarmItem) Place();
}

void DragToFarmItem::Place() {
  const float size = kMaxScale * (2 * Zoom01() + 1);
  if (!held_) {
    // Measured where it would rest, at its full size.
    originalPos_ = NaturalPlace();
    Owner()->SetScale(size)->SetPosition(originalPos_);
    originalPos_ += ClearingMove();
    Owner()->SetPosition(glm::mix(TargetPosition(), originalPos_, approach_));
  }
  Owner()->SetScale(growth_ * size);
}

Vec3 DragToFarmItem::ClearingMove() const {
  const Camera* camera = Camera::ForLayer(Owner()->Layer());
  if (!camera) return Vec3(0);
  // While its target is out of view, it stays with it.
  const Vec2 middle(camera->WorldToViewport(TargetPosition()));
  if (glm::clamp(middle, 0.0f, 1.0f) != middle) return Vec3(0);

  Box box = ScreenBox(*camera, *Owner(), Owner()->Rect());
  const auto add = [&](const Object* space, const Object* part) {
    if (!part->ActiveInScene()) return;
    const Box seen = ScreenBox(*camera, *space, part->Rect());
    box = {glm::min(box.Min, seen.Min), glm::max(box.Max, seen.Max)};
  };
  // The arrow where it rests between its nods.
  if (Arrow) add(Arrow->Owner()->Parent(), Arrow->Owner());
  if (labelQtde) add(labelQtde->Owner()->Parent(), labelQtde->Owner()->Parent());
  const std::vector<Box> floating = InFreeArea::BoxesOver(*FarmItem->FarmItem);
  const Vec2 move = LeastMove(box, Farm::instance->FarmUI->FreeArea(), floating, kClearance);
  const Vec2 from = box.At(anchor::kCenter);
  return camera->ScreenToWorld(from + move) - camera->ScreenToWorld(from);
}

void DragToFarmItem::OnPointerDown(PointerEvent& event) {
  if (event.Button != MouseButton::Left) return;
  clickedOnDragItem_ = true;
  needAbortDrag_ = false;
  if (Selectable) {
    if (SelectedDragToFarmItem && SelectedDragToFarmItem != this) SelectedDragToFarmItem->Deselect();
    SelectedDragToFarmItem = this;
    ShowArrow(CanDrag);
  }
  OnClick();
}

void DragToFarmItem::OnBeginDrag(PointerEvent&) {
  if (CanDrag) tween::Fade(Arrow, 0, 0.5f);
}

void DragToFarmItem::OnDrag(PointerEvent& event) {
  Farm::instance->BlockDragCamera = this;
  event.CancelDrag = needAbortDrag_ || !CanDrag;
  if (event.CancelDrag) return;
  if (const auto point = ScreenToLocal(Owner()->Parent(), event.Position, event.Camera))
    Owner()->SetLocalPosition({*point, 0});
  BeingDragged = held_ = true;
  Sweep();
}

void DragToFarmItem::OnEndDrag(PointerEvent&) {
  tween::Kill(Arrow);
  if (CanDrag) tween::Fade(Arrow, 1, 0.5f);
  BackToOriginalPos();
}

void DragToFarmItem::ShowHint(CanvasGroup* hint, bool shown) {
  hint->Owner()->SetActive(shown);
  hint->Alpha = 0;
  tween::Kill(hint);
  if (shown) tween::Fade(hint, 1, 0.5f).SetDelay(0.5f);
}

void DragToFarmItem::ShowArrow(bool shown) const {
  if (!Arrow) return;
  tween::Kill(Arrow);
  Arrow->Color = kWhite;
  Arrow->Owner()->SetActive(shown);
}

void DragToFarmItem::Withdraw() {
  tween::Value(this, &growth_, 0, kAppearSeconds).SetEase(Ease::InBack);
  tween::Value(this, &approach_, 0, kAppearSeconds).SetEase(Ease::InOutSine);
}

Vec3 DragToFarmItem::TargetPosition() const {
  return FarmSelectable ? FarmSelectable->Owner()->Position() : FarmItem->FarmItem->CenterPosition();
}

void DragToFarmItem::ReleaseCamera() {
  if (Farm::instance && Farm::instance->BlockDragCamera == this) Farm::instance->BlockDragCamera = nullptr;
}

void DragToFarmItem::Deselect() {
  if (SelectedDragToFarmItem == this) SelectedDragToFarmItem = nullptr;
  ShowArrow(false);
  BeingDragged = false;
}

}  // namespace game
