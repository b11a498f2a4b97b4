/*
 * Converts between an object's world position and its place on the farm's grid, and marks the
 * cells under it as occupied. GridPosition and GridIntPos are the shared state: the world position
 * is read into them, or they are written back to the world, and Cells derives the covered
 * rectangle from them. The cells held are kept apart from that, so an object can be dragged about
 * while its old cells stay marked.
 */
#include "farm/grid_snap.h"

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/store_item.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace game {
namespace {

// The share of the screen, at each edge, in which a finger asks the camera to follow.
constexpr float kEdgeBand = 0.05f;

}  // namespace

// A position of (5, 7) with a size of 2 by 3 covers columns 5 to 6 and rows 6 to 8. Flipped with
// an offset of (1, 0, -1), it covers columns 6 to 8 and rows 5 to 6. A size of 1.5 takes two
// cells.
Footprint Footprint::At(Vector3Int position, Vec2 gridSize, bool flipped, Vec3 flippedOffset) {
  const glm::ivec2 size(glm::ceil(gridSize));
  if (!flipped) return {position.x, position.z - 1, size.x, size.y};
  const glm::ivec3 offset(flippedOffset);
  return {position.x + offset.x, position.z + offset.z - 1, size.y, size.x};
}

bool Footprint::Fits(FarmGrid& grid, bool checkOccupied) const {
  for (int col = Col; col < Col + Cols; ++col) {
    for (int row = Row; row < Row + Rows; ++row) {
      const FarmGridCell* cell = grid.GetCell(col, row);
      if (!cell || (checkOccupied && cell->Occupied)) return false;
    }
  }
  return true;
}

void GridSnap::OnCreate() {
  grid_ = Farm::instance->FarmGrid;
  // Fetched before the first snap, because Cells reads the item's flip and offset. It may be null,
  // and the object then counts as not flipped.
  item_ = Owner()->Get<FarmItem>();
  grid_->AddFootprint(this);
  grid_->RectGrid->Align(Owner());
  GetGridPositionFromPosition();
}

Footprint GridSnap::Cells() const {
  const Vec3 flippedOffset = item_ && item_->StoreItem ? item_->StoreItem->FlippedGridOffSet : Vec3(0);
  return Footprint::At(GridIntPos, GridSize, item_ && item_->Flipped, flippedOffset);
}

void GridSnap::ChangeOccupied(bool occupied) {
  const bool heldAny = HoldsCells();
  held_ = occupied ? Cells() : Footprint{};
  // Cleared so that UpdateGridCell claims the cells by itself only once, not after each move.
  SetOccupied = false;
  if (heldAny) {
    // Held cells are given up through the grid's rebuild, and held_ must already have its new
    // value by then. With nothing held before, marking the new cells is enough.
    grid_->FixOccupied();
  } else {
    MarkHeldCells();
  }
}

void GridSnap::MarkHeldCells() const {
  for (int col = held_.Col; col < held_.Col + held_.Cols; ++col) {
    for (int row = held_.Row; row < held_.Row + held_.Rows; ++row) {
      if (FarmGridCell* cell = grid_->GetCell(col, row)) cell->Occupied = true;
    }
  }
}

bool GridSnap::FitsInActualPosition(bool checkOccupied) const { return Cells().Fits(*grid_, checkOccupied); }

void GridSnap::GetGridPositionFromPosition() {
  GridPosition = grid_->RectGrid->WorldToGrid(Owner()->Position()) * Vec3(1, 0, 1);
  GridIntPos = Vector3Int(GridPosition);
  // When some cell doesn't exist, the object stays where it is in the world, though the grid
  // fields already follow it.
  if (FitsInActualPosition(false)) SnapFromGrid();
  UpdateGridCell();
}

void GridSnap::SnapFromGrid() {
  GridPosition.y = 0;
  Owner()->SetPosition(grid_->RectGrid->GridToWorld(GridPosition));
  GridIntPos = Vector3Int(GridPosition);
  UpdateGridCell();
}

void GridSnap::UpdateGridCell() {
  GridCell = grid_->GetCell(GridIntPos.x, GridIntPos.z);
  if (GridCell && SetOccupied) ChangeOccupied(true);
}

void GridSnap::DragObject() {
  if (const FarmGridCell* cell = grid_->GridCellMouseOverWithOffSet()) Owner()->SetPosition(cell->WorldPos());
  GetGridPositionFromPosition();
  ZoomToIfNeeded();
}

void GridSnap::ZoomToIfNeeded() {
  if (input::TouchCount() == 0) return;
  const Vec2 finger(grid_->FarmCamera->ScreenToViewport(input::Touches()[0].Position));
  // A finger at 0.97 of the width is clamped to 0.95 and so differs, which calls the camera. One
  // at 0.5 is unchanged.
  if (glm::clamp(finger, kEdgeBand, 1 - kEdgeBand) != finger) Farm::instance->CameraZoom->MoveCameraToObject = Owner();
}

void GridSnap::Step(Vec3 cells) {
  GridPosition += cells;
  SnapFromGrid();
}

}  // namespace game
