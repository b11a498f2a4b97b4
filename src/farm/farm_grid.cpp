/*
 * Keeps the cells in one array, column by column, and works out afresh which of them are occupied.
 * The array is built at the first need, by OnCreate or GetCell. Generating it again invalidates
 * the cell pointers handed out before.
 */
#include "farm/farm_grid.h"

#include "core/main.h"
#include "farm/grid_snap.h"

namespace game {

Vec3 FarmGridCell::WorldPos() const { return FarmGrid->RectGrid->GridToWorld(Info.Position()); }

bool FarmGridCell::IsNeighbourOf(const FarmGridCell& other) const {
  return std::abs(Info.Col - other.Info.Col) + std::abs(Info.Row - other.Info.Row) == 1;
}

void FarmGrid::OnCreate() {
  if (cells_.empty()) GenerateGrid();
}

void FarmGrid::GenerateGrid() {
  cells_.clear();
  cells_.reserve(static_cast<std::size_t>(Cols) * static_cast<std::size_t>(Rows));
  for (int col = 1; col <= Cols; ++col) {
    for (int row = 1; row <= Rows; ++row) cells_.push_back({this, {col, row}});
  }
}

FarmGridCell* FarmGrid::GetCell(int col, int row) {
  if (cells_.empty()) GenerateGrid();
  if (col <= 0 || row <= 0 || col > Cols || row > Rows) return nullptr;
  // With 40 rows, column 2 and row 3 lie at index 40 + 3 - 1 = 42.
  return &cells_[(col - 1) * Rows + row - 1];
}

void FarmGrid::AddFootprint(GridSnap* footprint) { footprints_.emplace_back(footprint); }

void FarmGrid::FixOccupied() {
  // Occupancy is cleared before the footprints mark it, so cells left by moved or destroyed items
  // become free.
  for (FarmGridCell& cell : cells_) cell.Occupied = false;
  std::erase_if(footprints_, [](const GridSnap* footprint) { return !footprint; });
  for (const GridSnap* footprint : footprints_) footprint->MarkHeldCells();
}

bool FarmGrid::CanSelectMultiple() const {
  return CurrentGridOperation == GridMode::CreatingRoad || CurrentGridOperation == GridMode::RemovingRoad;
}

const Sprite* FarmGrid::GetSprite(std::string_view name) const { return Main::main->FarmSpriteAtlas.GetSprite(name); }

}  // namespace game
