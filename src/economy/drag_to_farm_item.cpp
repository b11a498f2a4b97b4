#include "economy/drag_to_farm_item.h"

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_item.h"
#include "farm/farm_item_base.h"
#include "farm/farm_selectable.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace game {
namespace {

constexpr float kMaxScale = 1.1f;
constexpr float kAppearSeconds = 0.5f;

float Zoom01() { return Farm::instance->CameraZoom->Zoom01; }

// Keeps a tool out from under the buttons and counters at the screen's edges, unless the view is about to move anyway.
Vec3 ClearOfInterface(Vec3 place) {
  constexpr Vec2 kMargin{180, 130};
  if (Farm::instance->CameraZoom->MoveCameraToObject) return place;
  const Camera* camera = Farm::instance->FarmCamera;
  const Vec3 seen = camera->WorldToViewport(place);
  const Vec2 margin = kMargin / CanvasSize();
  return camera->ViewportToWorld({glm::clamp(Vec2(seen), Vec2(margin.x, 0), 1.0f - margin), seen.z});
}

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

  // It grows as the camera draws back, and so stands further off.
  originalPos_ = ClearOfInterface(TargetPosition() + RestOffset() * (1 + Zoom01()));
  tween::Kill(this);
  tween::Kill(Owner());
  growth_ = 0;
  tween::Value(this, &growth_, 1, kAppearSeconds).SetEase(Ease::OutBack);
  tween::Move(Owner()->SetPosition(TargetPosition())->SetScale(0), originalPos_, kAppearSeconds)
      .SetEase(Ease::InOutSine);
}

void DragToFarmItem::HideFor(const FarmItemBase* farmItem) {
  if (FarmItem == farmItem) Hide();
}

void DragToFarmItem::BackToOriginalPos() {
  needAbortDrag_ = true;
  BeingDragged = false;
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
  BeingDragged = false;
  std::erase(DragToFarmItemActive, this);
  ReleaseCamera();
}

void DragToFarmItem::OnUpdate() {
  if (MoveToItemPosition) Owner()->SetScale(growth_ * kMaxScale * (2 * Zoom01() + 1));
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
  tween::Kill(Owner());
  if (const auto point = ScreenToLocal(Owner()->Parent(), event.Position, event.Camera))
    Owner()->SetLocalPosition({*point, 0});
  BeingDragged = true;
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
  tween::Move(Owner(), TargetPosition(), kAppearSeconds).SetEase(Ease::InOutSine);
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
