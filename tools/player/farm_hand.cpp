/*
 * Turns places on the farm into points on the screen and acts on them with the pointer;
 * TapItemFrom alone sets the camera directly. Rays cast from the camera tell what a tap would
 * meet, since the interface or another item may cover the target. Points hold only while the
 * camera rests, so the functions that tap items wait for it before they return. The farm must be
 * loaded before any of them is called.
 */
#include "player/farm_hand.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "core/dialog.h"
#include "core/form_dialog.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item_base.h"
#include "farm/farm_space.h"
#include "farm/grid_snap.h"
#include "farm/store_item.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
#include "progression/farm_tutorial.h"

namespace game::farm_hand {
namespace {

// A camera that is absent or not live counts as resting, so the wait ends at once.
void WaitForCamera(Session& session) {
  const Ref<CameraZoom> camera = Farm::instance->CameraZoom;
  session.Await("the farm's camera", [&] {
    return !camera || !camera->IsLive() || (!camera->MoveCameraToObject && !tween::IsTweening(camera));
  });
}

// A tap also finds what lies this close to it.
constexpr Vec2 kTapReach[] = {{0, 0}, {-50, 0}, {50, 0}, {0, -50}, {0, 50}};

Object* ForemostAt(Vec2 point) {
  return Raycast(Farm::instance->FarmCamera->ScreenToRay(point), MaskOf({farm_layer::kWorld})).Object.Get();
}

// Neither the interface nor anything on the farm would answer a tap there.
bool IsEmptyGround(Vec2 point) {
  return !InterfaceAt(point) &&
         std::ranges::none_of(kTapReach, [point](Vec2 offset) { return ForemostAt(point + offset) != nullptr; });
}

// The ray may hit a part of the item, so the search climbs from the object hit to the item that
// owns it.
bool ShowsAt(const FarmItem* item, Vec2 point) {
  const Object* front = ForemostAt(point);
  return front && front->GetInParents<FarmItem>() == item && !InterfaceAt(point);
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

Vec2 VisiblePointOf(const FarmItem* item) {
  const Vec2 middle = PointOf(item);
  for (int ring = 0; ring <= 16; ++ring) {
    for (int turn = 0; turn < 16; ++turn) {
      const float angle = glm::radians(22.5f * static_cast<float>(turn));
      const Vec2 step = Vec2(std::cos(angle), std::sin(angle)) * 10.0f;
      const Vec2 point = middle + step * static_cast<float>(ring);
      // Rings lie 10 pixels apart, with 16 directions on each, out to 160 pixels. The item must
      // show both here and 5 pixels further out, and the answer lies between the two, away from an
      // edge: on ring 2 to the right, 20 and 25 are tested and 22.5 is returned.
      if (ShowsAt(item, point) && ShowsAt(item, point + step / 2.0f)) return point + step / 4.0f;
    }
  }
  // Reached when no tested point shows the item, so the middle may be covered. TapItemFrom
  // therefore tests the point again.
  return middle;
}

Vec2 PointToPlace(Vec3 gridPosition, Vec2 gridSize) {
  // Adds beforehand the offsets between the pointer and a carried item, so that the item, not the
  // pointer, ends up at the grid position.
  const Vec3 hovered = gridPosition + FarmGrid::CarryOffset(Footprint::At({}, gridSize).Center());
  return PointOf(Farm::instance->RectGrid->GridToWorld(hovered + Vec3(1, 0, 1) * (FarmGrid::kHoverLead - 0.5f)));
}

std::optional<Vec3> FreePlace(Vec2 gridSize) {
  FarmGrid& grid = *Farm::instance->FarmGrid;
  // Half the footprint is taken off, so that distances compare the item's centre with the view's
  // and not its corner.
  const Vec3 middle = grid.RectGrid->WorldToGrid(grid.CenterPosition()) - Footprint::At({}, gridSize).Center();
  std::optional<Vec3> best;
  for (int col = 2; col <= grid.Cols; col += 2) {
    for (int row = 2; row <= grid.Rows; row += 2) {
      const Vec3 place(col, 0, row);
      // The cheap distance test goes first and spares the check of the footprint. Among equally
      // near places the first one found stays.
      if (best && glm::distance(place, middle) >= glm::distance(*best, middle)) continue;
      if (Footprint::At(Vector3Int(place), gridSize).Fits(grid, true)) best = place;
    }
  }
  return best;
}

void ReadStory(Session& session) {
  const Object* box = FarmTutorial::instance->formDialog->Owner();
  session.Settle();
  // A round in which the box is already closing only waits, but counts towards the 60 as well.
  for (int taps = 0; box->ActiveSelf(); ++taps) {
    if (taps == 60) throw Stuck("the story does not end");
    if (!box->Get<Dialog>()->IsClosing()) session.Tap(ScreenSize() * Vec2(0.7f, 0.1f));
    session.Wait(0.4f);
    session.Settle();
  }
}

void ScrollTo(Session& session, const Object* object) {
  const Vec2 list = session.PointOf(object->GetInParents<ScrollView>()->Owner());
  // Gives up after 100 turns without throwing, so the object may still be out of reach on return.
  // The object must lie inside a ScrollView.
  for (int turns = 0; turns < 100 && !session.CanReach(object); ++turns) {
    session.MoveTo(list);
    session.Wheel(session.PointOf(object).y > list.y ? 1 : -1);
    session.Wait(0.1f);
  }
  session.Wait(0.4f);
}

void Deselect(Session& session) {
  session.Settle();
  const FarmGrid& grid = *Farm::instance->FarmGrid;
  for (int spot = 0; spot < 15 * 15 && grid.SelectedFarmItem; ++spot) {
    // A raster of 15 by 15 spots from 2/18 to 16/18 of the screen, which leaves out the margins:
    // spot 16 is column 1, row 1, at 3/18 both ways. The loop ends as soon as nothing is selected.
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
    // On a screen of 1366x768 this accepts points up to about 410 pixels beside the middle and 192
    // above or below it.
    if (glm::all(glm::lessThan(glm::abs(away), middle * Vec2(0.6f, 0.5f)))) return;
    // With an item selected the view is not free to pan. Deselecting uses up one of the 20
    // attempts.
    if (Farm::instance->FarmGrid->SelectedFarmItem) {
      Deselect(session);
      continue;
    }
    // The drag runs from one side of the middle to the other, so each side gets half the way: 400
    // pixels off means from +200 to -200. The clamp keeps both ends on the screen, and a farther
    // point takes several rounds.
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
  session.Tap(VisiblePointOf(item));
  WaitForCamera(session);
}

bool TapItemFrom(Session& session, const FarmItem* item, Vec2 fraction) {
  session.Settle();
  const CameraZoom& zoom = *Farm::instance->CameraZoom;
  const Camera& camera = *Farm::instance->FarmCamera;
  // The world distance between where the item shows and where it should show is how far the rig
  // has to move. The limits below may cut that short.
  const Vec3 away = camera.ScreenToWorld(PointOf(item)) - camera.ScreenToWorld(fraction * ScreenSize());
  Object* rig = zoom.Owner();
  rig->SetPosition(glm::clamp(CameraZoom::AdjustXZ(rig->Position() + away), zoom.Min, zoom.Max));
  session.Frame();
  const Vec2 point = VisiblePointOf(item);
  // A point that clamping changes lies off the screen.
  if (glm::clamp(point, Vec2(0), ScreenSize()) != point || !ShowsAt(item, point)) return false;
  session.Tap(point);
  // Its menu springs up meanwhile.
  session.Wait(0.3f);
  WaitForCamera(session);
  return true;
}

void TapBuilding(Session& session, std::string_view name) {
  // Compares the name of the item's object, whereas ItemsNamed compares that of its catalogue
  // entry.
  const auto found =
      std::ranges::find_if(FarmItem::ItemsList, [name](const FarmItem* item) { return item->Owner()->Name == name; });
  if (found == FarmItem::ItemsList.end()) throw Stuck(fmt::format("the farm has no {}", name));
  TapItem(session, *found);
}

}  // namespace game::farm_hand
