// What lies under the pointer, and what its presses and releases do to the farm's items.
#include <algorithm>

#include "core/dialogs.h"
#include "core/main.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/farm_selectable.h"
#include "farm/farm_space.h"
#include "farm/grid_snap.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game {
namespace {

// In pixels. The rays around the first forgive a finger that just misses.
constexpr Vec2 kRayOffsets[] = {{0, 0}, {-50, 0}, {50, 0}, {0, -50}, {0, 50}};
// The release that lifts an item must not also put it down.
constexpr float kShortestMove = 0.2f;

bool OnlyTouchIs(TouchPhase phase) { return FarmGrid::DedoNaTela() && input::Touches()[0].Phase == phase; }

bool IsBarn(const FarmItem* item) { return item && item->Owner()->Name == "Barn"; }

}  // namespace

bool FarmGrid::DedoNaTela() { return input::TouchCount() == 1; }

bool FarmGrid::AcabouColocarDedo() { return OnlyTouchIs(TouchPhase::Began); }

bool FarmGrid::AcabouDeSoltaroDedo() { return OnlyTouchIs(TouchPhase::Ended); }

Vec3 FarmGrid::CurrentMousePosition() const { return FarmCamera->ScreenToWorld(input::MousePosition()); }

Vec3 FarmGrid::CenterPosition() const { return FarmCamera->ViewportToWorld({0.5f, 0.5f, 0}); }

FarmGridCell* FarmGrid::GridCellMouseOverWithOffSet() {
  const FarmGridCell* cell = GridCellMouseOver ? GridCellMouseOver : LastGridCellMouseOver;
  if (!cell) return nullptr;
  const Vec3 shifted = cell->Info.Position() - MouseDownOffSet;
  return GetCell(static_cast<int>(shifted.x), static_cast<int>(shifted.z));
}

void FarmGrid::UpdateRaycastHits() {
  Farm* farm = Farm::instance;
  GridCellMouseOver = nullptr;
  FarmItemMouseOver = nullptr;
  EstaSobreAreaBloqueada = false;
  farm->FarmSelectablesMouseOver.ClearMouseOver();
  farm->FarmItemsMouseOver.ClearMouseOver();
  if (AcabouColocarDedo()) FarmItemMouseOverAoColocarDedo = nullptr;

  CastRays();
  bool groundFound = false;
  for (const RayHit& hit : RaycastHits()) {
    if (hit.Object->Name == "Block") EstaSobreAreaBloqueada = true;
    if (hit.Object.Get() == RectGrid->Owner() && !std::exchange(groundFound, true)) HoverCell(hit.Point);
    // The barn is so large that anything before or beside it wins.
    FarmItem* item = hit.Object->GetInParents<FarmItem>();
    if (item && (!FarmItemMouseOver || (IsBarn(FarmItemMouseOver) && !IsBarn(item)))) HoverItem(item);
    if (auto* selectable = hit.Object->GetInParents<FarmSelectable>())
      farm->FarmSelectablesMouseOver.AddMouseOver(selectable);
  }

  if (!GridCellMouseOver || !(CarryWithPointer || OnlyTouchIs(TouchPhase::Moved))) return;
  LastGridCellMouseOver = GridCellMouseOver;
  if (DraggingFarmItem) DraggingFarmItem->GridSnap->DragObject();
}

void FarmGrid::CastRays() {
  const LayerMask mask = MaskOf({farm_layer::kWorld, farm_layer::kGrid});
  const bool carrying = SelectedFarmItem && SelectedFarmItem->IsDragging();
  hitCount_ = 0;
  for (const Vec2 offset : std::span(kRayOffsets).first(carrying ? 1 : kRays)) {
    const Ray ray = FarmCamera->ScreenToRay(input::MousePosition() + offset);
    hitCount_ += Raycast(ray, mask, std::span(hits_).subspan(hitCount_, kHitsPerRay));
  }
}

void FarmGrid::HoverCell(Vec3 groundPoint) {
  const Vec3 cell = glm::ceil(RectGrid->WorldToGrid(groundPoint) - kHoverLead);
  GridCellMouseOver = GetCell(std::min(RoundToInt(cell.x), Cols), std::min(RoundToInt(cell.z), Rows));
}

void FarmGrid::HoverItem(FarmItem* item) {
  FarmItemMouseOver = item;
  if (AcabouColocarDedo()) FarmItemMouseOverAoColocarDedo = item;
  Farm::instance->FarmItemsMouseOver.AddMouseOver(item);
}

void FarmGrid::OnUpdate() {
  const bool listening = !Farm::instance->UIVisible() && !Dialogs::IsThereAnyVisible() && !Main::main->IsUiBlocked();
  if (AcabouColocarDedo()) {
    pressedOnFarm_ = listening && !PointerOverInterface();
    MovingCamera = false;
  }
  if (input::TouchCount() > 1) pressedOnFarm_ = false;
  if (!listening) return;

  FollowMouse();
  if (NeedReleaseFinger > 0) {
    NeedReleaseFinger -= DeltaTime();
    return;
  }
  if (!DedoNaTela()) {
    FarmItemMouseOver = nullptr;
  } else if (!MovingCamera && (pressedOnFarm_ || !AcabouColocarDedo())) {
    UpdateRaycastHits();
  }
  if (AcabouDeSoltaroDedo()) CheckEventsAcabouSoltarDedo();
  if (AcabouDeSoltaroDedo() || input::TouchCount() == 0) MovingCamera = false;
  DropStoreItem();
}

// A mouse carries an item without its button held, which a finger cannot do.
void FarmGrid::FollowMouse() {
  if (DraggingFarmItem && CarryWithPointer && input::MouseDelta() != Vec2(0) && !PointerOverInterface())
    UpdateRaycastHits();
}

void FarmGrid::CheckEventsAcabouSoltarDedo() {
  FarmItem* selected = SelectedFarmItem;
  if (selected && selected->IsDragging()) {
    if (selected->MovingTickCount > kShortestMove) selected->DeSelect(true);
  } else if (MovingCamera) {
    // A pan ends the selection, also one that began on the selected item.
    if (selected) selected->DeSelect(true);
  } else if (pressedOnFarm_ && !PointerOverInterface()) {
    Tap();
  }
}

bool FarmGrid::TapSelectable() {
  // An animal that a ray beside the pointer finds must not take the tap from an item that lies under the pointer, or
  // nearer along the same ray; the barn, being so large, is passed over as in the hovering.
  const FarmItem* found = nullptr;
  for (const RayHit& hit : RaycastHits()) {
    if (!hit.Object) continue;
    const FarmItem* item = hit.Object->GetInParents<FarmItem>();
    auto* selectable = hit.Object->GetInParents<FarmSelectable>();
    if (selectable && (!found || found == item) && selectable->Select()) return true;
    if (!found && item && !IsBarn(item)) found = item;
  }
  return false;
}

void FarmGrid::Tap() {
  if (TapSelectable()) return;
  FarmItem* tapped = FarmItemMouseOver;
  const bool pressedToo = tapped && tapped == FarmItemMouseOverAoColocarDedo;
  if (SelectedFarmItem && SelectedFarmItem != tapped) {
    SelectedFarmItem->DeSelect(true);
    if (pressedToo && MouseDownTickCount < 0.5f) tapped->MouseUp();
  } else if (pressedToo) {
    tapped->Select();
    UpdateSelection();
  }
  MouseDownTickCount = 0;
}

void FarmGrid::DropStoreItem() {
  FarmItem* item = DraggingFarmItem;
  if (!item || item->GridCellBeforeMoving || item->BuyOnEndDrag) return;
  if (Farm::instance->BlockDragCamera || input::MouseHeld()) return;
  item->EndDrag();
}

void FarmGrid::SelectFarmItem(FarmItem* item) {
  if (SelectedFarmItem && SelectedFarmItem != item) SelectedFarmItem->DeSelect(true);
  SelectedFarmItem = item;
  item->Select();
}

}  // namespace game
