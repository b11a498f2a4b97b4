#include "player/farm_hand.h"

#include <algorithm>

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item_base.h"
#include "farm/farm_space.h"
#include "farm/grid_snap.h"
#include "farm/store_item.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace game::farm_hand {
namespace {

void WaitForCamera(Session& session) {
  const Ref<CameraZoom> camera = Farm::instance->CameraZoom;
  session.Await("the farm's camera", [&] {
    return !camera || !camera->IsLive() || (!camera->MoveCameraToObject && !tween::IsTweening(camera));
  });
}

// Neither the interface nor anything on the farm would answer a tap there.
bool IsEmptyGround(Vec2 point) {
  return !InterfaceAt(point) &&
         std::ranges::none_of(std::array<Vec2, 5>{{{0, 0}, {-50, 0}, {50, 0}, {0, -50}, {0, 50}}},
                              [point](Vec2 offset) {
                                const Ray ray = Farm::instance->FarmCamera->ScreenToRay(point + offset);
                                return Raycast(ray, MaskOf({farm_layer::kWorld})).Object.Get() != nullptr;
                              });
}

}  // namespace

std::vector<FarmItem*> ItemsNamed(std::string_view entry) {
  std::vector<FarmItem*> items;
  for (const FarmItemBase* producer : Farm::instance->FarmItems) {
    if (producer && producer->FarmItem->StoreItem->Name == entry) items.push_back(producer->FarmItem);
  }
  return items;
}

Vec2 PointOf(Vec3 world) { return Vec2(Farm::instance->FarmCamera->WorldToScreen(world)); }

Vec2 PointOf(const FarmItem* item) { return PointOf(item->CenterPosition()); }

Vec2 PointToPlace(Vec3 gridPosition, Vec2 gridSize) {
  const Vec3 hovered = gridPosition + FarmGrid::CarryOffset(Footprint::At({}, gridSize).Center());
  return PointOf(Farm::instance->RectGrid->GridToWorld(hovered + Vec3(1, 0, 1) * (FarmGrid::kHoverLead - 0.5f)));
}

std::optional<Vec3> FreePlace(Vec2 gridSize) {
  FarmGrid& grid = *Farm::instance->FarmGrid;
  const Vec3 middle = grid.RectGrid->WorldToGrid(grid.CenterPosition()) - Footprint::At({}, gridSize).Center();
  std::optional<Vec3> best;
  for (int col = 2; col <= grid.Cols; col += 2) {
    for (int row = 2; row <= grid.Rows; row += 2) {
      const Vec3 place(col, 0, row);
      if (best && glm::distance(place, middle) >= glm::distance(*best, middle)) continue;
      if (Footprint::At(Vector3Int(place), gridSize).Fits(grid, true)) best = place;
    }
  }
  return best;
}

void Deselect(Session& session) {
  session.Settle();
  const FarmGrid& grid = *Farm::instance->FarmGrid;
  for (int spot = 0; spot < 15 * 15 && grid.SelectedFarmItem; ++spot) {
    const Vec2 point = ScreenSize() * (Vec2(spot % 15, spot / 15) + 2.0f) / 18.0f;
    if (IsEmptyGround(point)) session.Tap(point);
  }
  // On a farm with no room left, a short drag does it too.
  if (grid.SelectedFarmItem) session.Drag(ScreenSize() * 0.25f, ScreenSize() * 0.25f + Vec2(30, 0));
  WaitForCamera(session);
}

void BringIntoView(Session& session, Vec3 world) {
  const Vec2 middle = ScreenSize() / 2.0f;
  for (int attempt = 0; attempt < 20; ++attempt) {
    WaitForCamera(session);
    const Vec2 away = PointOf(world) - middle;
    if (glm::all(glm::lessThan(glm::abs(away), middle * Vec2(0.6f, 0.5f)))) return;
    if (Farm::instance->FarmGrid->SelectedFarmItem) {
      Deselect(session);
      continue;
    }
    const Vec2 half = glm::clamp(away, -middle, middle) / 2.0f;
    session.MoveTo(middle + half);
    session.Press();
    session.Glide(middle - half);
    // Resting before the release leaves no glide.
    session.Wait(0.15f);
    session.Release();
  }
  throw Stuck("the farm's view cannot be dragged there");
}

void TapItem(Session& session, const FarmItem* item) {
  session.Settle();
  BringIntoView(session, item->CenterPosition());
  session.Tap(PointOf(item));
  WaitForCamera(session);
}

void TapBuilding(Session& session, std::string_view name) {
  const auto found =
      std::ranges::find_if(FarmItem::ItemsList, [name](const FarmItem* item) { return item->Owner()->Name == name; });
  if (found == FarmItem::ItemsList.end()) throw Stuck(fmt::format("the farm has no {}", name));
  TapItem(session, *found);
}

}  // namespace game::farm_hand
