#include "economy/drag_to_farm_item.h"

#include "economy/drag_collect.h"
#include "economy/drag_collect_food.h"
#include "economy/drag_food.h"
#include "economy/drag_water_bucket.h"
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

// It keeps this far from the menu of its target.
constexpr float kClearance = 8;

// Where its place changes while it is out, it gets there at this share of the way a second, and no slower than this.
constexpr float kGlideRate = 8;
constexpr float kSlowestGlide = 40;

Vec3 Glided(Vec3 from, Vec3 to) {
  const float distance = glm::distance(from, to);
  const float step = std::max(distance * kGlideRate, kSlowestGlide) * DeltaTime();
  return step >= distance ? to : from + (to - from) * (step / distance);
}

Box Union(const Box& a, const Box& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

}  // namespace

std::vector<Box> DragToFarmItem::BoxesBeside(const game::FarmItem& item) {
  const Farm& farm = *Farm::instance;
  std::vector<Box> boxes;
  const DragToFarmItem* shared[] = {farm.DragCollect.Get(), farm.DragCollectFood.Get(), farm.DragFood.Get(),
                                    farm.DragWaterBucket.Get()};
  for (const DragToFarmItem* tool : shared) {
    if (tool && tool->IsShown() && !tool->held_ && tool->FarmItem && tool->FarmItem->FarmItem == &item &&
        tool->settledBox_) {
      boxes.push_back(*tool->settledBox_);
    }
  }
  return boxes;
}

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

  // It grows where it stands, and no larger than it is, so as to stay clear of what is beside it.
  tween::Kill(this);
  growth_ = 0;
  approach_ = 1;
  tween::Value(this, &growth_, 1, kAppearSeconds).SetEase(Ease::OutCubic);
  Place();
  // Put again where it rests once the rest of the selection has been made, such as sending the camera to its item.
  placed_ = false;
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
  if (!held_) {
    // From the first frame where it will rest, and from then on gliding to any change of that, but for one that the
    // zoom brings, which scales everything.
    const auto [wanted, seen] = ClearingMove();
    const bool steady = placed_ && zoom_ == Zoom01();
    placed_ = true;
    zoom_ = Zoom01();
    clearing_ = steady ? Glided(clearing_, wanted) : wanted;
    originalPos_ = NaturalPlace() + clearing_;
    Owner()->SetPosition(glm::mix(TargetPosition(), originalPos_, approach_));
    // The camera's move shifts everything alike, so the move from its natural place is the same on either screen.
    const Camera* camera = Camera::ForLayer(Owner()->Layer());
    const Vec2 moved =
        camera ? Vec2(camera->WorldToScreen(originalPos_) - camera->WorldToScreen(NaturalPlace())) : Vec2(0);
    settledBox_ = seen ? std::optional(Box{seen->Min + moved, seen->Max + moved}) : std::nullopt;
  }
  Owner()->SetScale(growth_ * kMaxScale * (2 * Zoom01() + 1));
}

std::pair<Vec3, std::optional<Box>> DragToFarmItem::ClearingMove() {
  const Camera* camera = Camera::ForLayer(Owner()->Layer());
  if (!camera) return {Vec3(0), std::nullopt};
  const SettledView settled = Farm::instance->CameraZoom->Settled(*camera);
  // While its target is out of view, it stays with it.
  if (!settled.Shows(TargetPosition())) return {Vec3(0), std::nullopt};

  // Measured where it would rest, at its full size.
  Owner()->SetScale(kMaxScale * (2 * Zoom01() + 1))->SetPosition(NaturalPlace());
  Box box = settled(ScreenBox(*camera, *Owner(), Owner()->Rect()));
  const auto add = [&](const Object* space, const Object* part, float nod = 0) {
    const Box rect{part->Rect().Min - Vec2(0, nod), part->Rect().Max + Vec2(0, nod)};
    if (part->ActiveInScene()) box = Union(box, settled(ScreenBox(*camera, *space, rect)));
  };
  // The arrow as far as it nods from where it rests.
  if (Arrow) add(Arrow->Owner()->Parent(), Arrow->Owner(), ArrowNod);
  if (labelQtde) add(labelQtde->Owner()->Parent(), labelQtde->Owner()->Parent());
  if (HelpCanvas) add(HelpCanvas->Owner(), HelpCanvas->Owner());
  const std::optional<Box> menu = InFreeArea::MenuBox(*FarmItem->FarmItem);
  const Vec2 move = LeastMove(box, Farm::instance->FarmUI->FreeArea(),
                              menu ? std::span(&*menu, 1) : std::span<const Box>(), kClearance);
  return {settled.WorldMove(move), box};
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

void DragToFarmItem::ShowHint(bool shown) {
  CanvasGroup* hint = HelpCanvas;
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
