#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/prelude.h"
#include "platform/picking/collider.h"
#include "platform/picking/rect_grid.h"

namespace game {

class FarmGrid;
class FarmItem;
class GridSnap;

enum class GridMode { Normal, CreatingRoad, RemovingRoad, BuyingStoreItem };

// Columns and rows count from 1.
struct FarmGridCellInfo {
  int Col = 0;
  int Row = 0;

  Vec3 Position() const { return Vec3(Col, 0, Row); }
};

// A cell lives as long as its grid. It reaches from its world point one cell down on x and on z.
struct FarmGridCell {
  const game::FarmGrid* FarmGrid = nullptr;
  FarmGridCellInfo Info;
  bool Occupied = false;

  Vec3 WorldPos() const;
  bool IsNeighbourOf(const FarmGridCell& other) const;
};

// Knows which cells of the farm are taken and what lies under the pointer, and turns taps into the selection and the
// dropping of items.
class FarmGrid : public Component {
 public:
  // The hovered cell lies this many cells short of the pointer on both axes.
  static constexpr float kHoverLead = 4;

  Ref<Camera> FarmCamera;
  Ref<platform::RectGrid> RectGrid;
  int Cols = 40;
  int Rows = 40;
  int CellWidth = 128;
  int CellHeight = 128;
  GridMode CurrentGridOperation = GridMode::Normal;

  // What the last picking found.
  FarmGridCell* GridCellMouseOver = nullptr;
  FarmGridCell* LastGridCellMouseOver = nullptr;
  Ref<FarmItem> FarmItemMouseOver;
  // The item that was under the finger when it went down.
  Ref<FarmItem> FarmItemMouseOverAoColocarDedo;
  // The pointer is over ground where nothing may be put.
  bool EstaSobreAreaBloqueada = false;

  Ref<FarmItem> SelectedFarmItem;
  Ref<FarmItem> DraggingFarmItem;
  // Cells taken off the hovered one for dragging, so that an item of any size hangs centred under the pointer.
  Vec3 MouseDownOffSet{0};
  // The lifted item goes wherever the pointer is. Otherwise only a drag moves it, and a tap drops it in place.
  bool CarryWithPointer = false;
  bool ValidSelection = false;
  // 10 while a new item is on its way from the store, which keeps the release from counting as a tap.
  float MouseDownTickCount = 0;
  bool MovingCamera = false;
  // Seconds for which presses and releases are ignored.
  float NeedReleaseFinger = 0;

  // The cells.

  void GenerateGrid();
  // Null outside the grid.
  FarmGridCell* GetCell(int col, int row);
  int TotalColunas() const { return Cols; }
  int TotalLinhas() const { return Rows; }
  Vec3 GridRealPos(int col, int row) const { return Vec3(col * CellWidth, 0, row * CellHeight); }
  // Makes the occupancy equal the footprints of everything that stands on the grid.
  void FixOccupied();
  // Lets the grid know of a footprint, for as long as it lives.
  void AddFootprint(GridSnap* footprint);

  // The pointer.

  // Finds what lies under the pointer, and takes a lifted item there.
  void UpdateRaycastHits();
  // The hits of the last picking: those of the centre ray first, each ray's from near to far.
  std::span<const RayHit> RaycastHits() const { return std::span(hits_).first(hitCount_); }
  FarmGridCell* GridCellMouseOverWithOffSet();
  // The MouseDownOffSet for an item whose middle lies that many cells from its grid position.
  static Vec3 CarryOffset(Vec3 toCenter) { return glm::floor(toCenter - kHoverLead + 1.0f) * Vec3(1, 0, 1); }
  bool IsFocused(const FarmGridCell* cell) const { return cell && cell == GridCellMouseOver; }
  Vec3 CurrentMousePosition() const;
  Vec3 CenterPosition() const;
  // Exactly one finger is down; it has just gone down; it has just been lifted.
  static bool DedoNaTela();
  static bool AcabouColocarDedo();
  static bool AcabouDeSoltaroDedo();

  void SelectFarmItem(FarmItem* item);
  void UpdateSelection() { ValidSelection = CanShowSelection() && GridCellMouseOver; }
  bool MovingItem() const { return ValidSelection; }
  bool CanShowSelection() const { return CurrentGridOperation != GridMode::Normal; }
  bool CanSelectMultiple() const;
  const Sprite* GetSprite(std::string_view name) const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr std::size_t kRays = 5;
  static constexpr std::size_t kHitsPerRay = 5;

  void CastRays();
  void HoverCell(Vec3 groundPoint);
  void HoverItem(FarmItem* item);
  void FollowMouse();
  void CheckEventsAcabouSoltarDedo();
  // Gives the tap to the first selectable along the rays that no other item stands before; whether one took it.
  bool TapSelectable();
  void Tap();
  void DropStoreItem();

  std::vector<FarmGridCell> cells_;
  std::vector<Ref<GridSnap>> footprints_;
  std::array<RayHit, kRays * kHitsPerRay> hits_;
  std::size_t hitCount_ = 0;
  // The finger that is down began on the farm itself, alone, and at a time when the farm was listening.
  bool pressedOnFarm_ = false;
};

}  // namespace game
