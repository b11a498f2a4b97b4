#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

class FarmGrid;
class FarmItem;
struct FarmGridCell;

// A grid position in whole numbers.
struct Vector3Int {
  int x = 0, y = 0, z = 0;

  Vector3Int() = default;
  explicit Vector3Int(Vec3 point) : x(RoundToInt(point.x)), y(RoundToInt(point.y)), z(RoundToInt(point.z)) {}
  Vec3 AsVector3() const { return Vec3(x, y, z); }
  std::string AsString() const { return fmt::format("{}-{}-{}", x, y, z); }
};

// A rectangle of cells.
struct Footprint {
  int Col = 0, Row = 0;
  int Cols = 0, Rows = 0;

  // Something at (x, z) covers the columns from x and the rows from z - 1. Flipped, its sides swap.
  static Footprint At(Vector3Int position, Vec2 gridSize, bool flipped = false, Vec3 flippedOffset = Vec3(0));
  // Its middle in grid coordinates.
  Vec3 Center() const { return Vec3(2 * Col + Cols - 2, 0, 2 * Row + Rows - 2) / 2.0f; }
  // All of its cells exist and, if asked, are free.
  bool Fits(FarmGrid& grid, bool checkOccupied) const;
};

// Ties its object to the farm's grid, and holds the cells that the object covers.
class GridSnap : public Component {
 public:
  // The column is x and the row z.
  Vec3 GridPosition{0};
  Vector3Int GridIntPos;
  // Columns by rows, when not flipped.
  Vec2 GridSize{1, 1};
  // Scenery sets it, to take its cells by itself.
  bool SetOccupied = false;
  // The cell at its grid position, if there is one.
  FarmGridCell* GridCell = nullptr;

  Footprint Cells() const;
  // Takes the cells where it stands now, or gives up those that it holds. Nobody else's are ever freed.
  void ChangeOccupied(bool occupied);
  bool HoldsCells() const { return held_.Cols > 0; }
  // Marks the cells that it holds, for the grid's rebuild.
  void MarkHeldCells() const;
  bool FitsInActualPosition(bool checkOccupied) const;

  void GetGridPositionFromPosition();
  void SnapFromWorld() { GetGridPositionFromPosition(); }
  void SnapFromGrid();
  void UpdateGridCell();
  // Goes to the hovered cell.
  void DragObject();
  // Has the camera come over when the finger is at the screen's edge.
  void ZoomToIfNeeded();

  void MoveUp() { Step({1, 0, 0}); }
  void MoveDown() { Step({-1, 0, 0}); }
  void MoveLeft() { Step({0, 0, 1}); }
  void MoveRight() { Step({0, 0, -1}); }

  void OnCreate() override;

 private:
  void Step(Vec3 cells);

  Ref<FarmGrid> grid_;
  Ref<FarmItem> item_;
  Footprint held_;
};

}  // namespace game
