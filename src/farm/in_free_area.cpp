/*
 * Measures what floats over a farm item, works out the shift that brings it into the free area,
 * and places it there. Settle does the working out and changes nothing, so MenuBox and AllFit can
 * ask for a layout without moving anything. OnLateUpdate applies the layout and remembers it for
 * the next Settle. A name's Settle may ask MenuBox, which settles only keepers that don't make way
 * for tools, so the calls can't go round in a circle.
 */
#include "farm/in_free_area.h"

#include <vector>

#include "economy/drag_to_farm_item.h"
#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/screen_fit.h"
#include "platform/render/camera.h"
#include "progression/farm_ui.h"

namespace game {
namespace {

// A name keeps this far from the tools.
constexpr float kClearance = 8;

}  // namespace

std::optional<Box> InFreeArea::MenuBox(FarmItem& item) {
  for (const InFreeArea* keeper : item.Owner()->GetAllInChildren<InFreeArea>()) {
    if (!keeper->MakesWayForTools && keeper->IsLive()) {
      if (const std::optional<Layout> layout = keeper->Settle()) return layout->Seen;
    }
  }
  return std::nullopt;
}

// Hidden keepers, and those with nothing to measure, don't count against the fit.
bool InFreeArea::AllFit(FarmItem& item) {
  for (const InFreeArea* keeper : item.Owner()->GetAllInChildren<InFreeArea>()) {
    const std::optional<Layout> layout = keeper->IsLive() ? keeper->Settle() : std::nullopt;
    if (layout && !layout->Fits) return false;
  }
  return true;
}

std::optional<Box> InFreeArea::ContentBox(const Camera& camera) const {
  std::optional<Box> box;
  for (const Object* part : Content->Children()) {
    if (!part->ActiveSelf()) continue;
    // Without the part's own scale, since the menu's buttons spring up from a smaller one.
    const Vec2 at(part->LocalPosition());
    const Box seen = ScreenBox(camera, *Content, {part->Rect().Min + at, part->Rect().Max + at});
    box = box ? Box{glm::min(box->Min, seen.Min), glm::max(box->Max, seen.Max)} : seen;
  }
  return box;
}

std::optional<InFreeArea::Layout> InFreeArea::Settle() const {
  const Camera* camera = Camera::ForLayer(Owner()->Layer());
  if (!camera || !Item) return std::nullopt;
  const std::optional<Box> box = ContentBox(*camera);
  if (!box) return std::nullopt;
  // Whoever placed it since last time has put it where it belongs.
  const Vec3 now = Owner()->Position();
  // Put at x 10 and shifted by 2, it is left at 12. Found at 12 again, its own place is 10, while
  // found at 15 it has been placed anew. Without this, the shifts would add up from frame to
  // frame.
  Layout layout{.Put = now == placed_ ? now - shift_ : now};
  const SettledView settled = Farm::instance->CameraZoom->Settled(*camera);
  // The box was measured with the last shift in it, and this takes that shift out again on the
  // screen.
  const Vec2 back(camera->WorldToScreen(layout.Put) - camera->WorldToScreen(now));
  const Box put{box->Min + back, box->Max + back};
  layout.Seen = settled(put);

  const Box free = Farm::instance->FarmUI->FreeArea();
  layout.Fits = LeastMove(put, free) == Vec2(0);
  // A name makes way for the tools, and keeps off the menu as it does so where there is room for that.
  const std::vector<Box> tools = MakesWayForTools ? DragToFarmItem::BoxesBeside(*Item) : std::vector<Box>();
  std::optional<Vec2> clear;
  if (const std::optional<Box> menu = tools.empty() ? std::nullopt : MenuBox(*Item)) {
    std::vector<Box> both = tools;
    both.push_back(*menu);
    clear = ClearMove(layout.Seen, free, both, kClearance);
  }
  // With no menu, or no room clear of both, only the tools are avoided.
  const Vec2 move = clear ? *clear : LeastMove(layout.Seen, free, tools, kClearance);
  if (move != Vec2(0) && settled.Shows(Item->CenterPosition())) {
    layout.Shift = settled.WorldMove(move);
    layout.Seen = {layout.Seen.Min + move, layout.Seen.Max + move};
  }
  return layout;
}

void InFreeArea::OnLateUpdate() {
  const std::optional<Layout> layout = Settle();
  if (!layout) return;
  Owner()->SetPosition(layout->Put + layout->Shift);
  shift_ = layout->Shift;
  placed_ = Owner()->Position();

  // Used up only once there is a layout, so frames with nothing to measure don't count. Without
  // the flag, the camera would be sent to the item in every frame in which it doesn't fit.
  const bool firstLook = std::exchange(firstLook_, false);
  if (firstLook && !layout->Fits && Farm::instance->FarmGrid->SelectedFarmItem == Item) {
    Farm::instance->CameraZoom->MoveCameraToObject = Item->Owner();
  }
}

}  // namespace game
