#include "farm/in_free_area.h"

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "platform/render/camera.h"
#include "progression/farm_ui.h"

namespace game {
namespace {

bool Inside(const Box& box, const Box& area) { return box.Intersection(area) == box; }

// The least move that puts the box inside the area, or its middle on the area's middle where it is larger.
float Into(float min, float max, float areaMin, float areaMax) {
  if (max - min > areaMax - areaMin) return (areaMin + areaMax - min - max) / 2;
  return std::max(areaMin - min, 0.0f) + std::min(areaMax - max, 0.0f);
}

}  // namespace

std::optional<Box> InFreeArea::ContentBox(const Camera& camera) const {
  std::optional<Box> box;
  for (const Object* part : Content->Children()) {
    if (!part->ActiveSelf()) continue;
    // Without the part's own scale, since the menu's buttons spring up from a smaller one.
    const Box rect = part->Rect();
    for (const Vec2 corner : {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)}) {
      const Vec2 seen(camera.WorldToScreen(Content->ToWorld(part->LocalPosition() + Vec3(corner, 0))));
      box = box ? Box{glm::min(box->Min, seen), glm::max(box->Max, seen)} : Box{seen, seen};
    }
  }
  return box;
}

void InFreeArea::OnLateUpdate() {
  const Camera* camera = Camera::ForLayer(Owner()->Layer());
  if (!camera || !Item) return;
  // Whoever placed it since last time has put it where it belongs.
  Vec3 put = Owner()->Position();
  if (put == placed_) put -= shift_;
  Owner()->SetPosition(put);
  shift_ = Vec3(0);

  const std::optional<Box> box = ContentBox(*camera);
  const Box free = Farm::instance->FarmUI->FreeArea();
  const bool fits = !box || Inside(*box, free);
  const Vec2 middle(camera->WorldToViewport(Item->CenterPosition()));
  if (!fits && glm::clamp(middle, 0.0f, 1.0f) == middle) {
    const Vec2 move(Into(box->Min.x, box->Max.x, free.Min.x, free.Max.x),
                    Into(box->Min.y, box->Max.y, free.Min.y, free.Max.y));
    const Vec2 from = box->At(anchor::kCenter);
    shift_ = camera->ScreenToWorld(from + move) - camera->ScreenToWorld(from);
    Owner()->SetPosition(put + shift_);
  }
  placed_ = Owner()->Position();

  const bool firstLook = std::exchange(firstLook_, false);
  if (firstLook && !fits && Farm::instance->FarmGrid->SelectedFarmItem == Item) {
    Farm::instance->CameraZoom->MoveCameraToObject = Item->Owner();
  }
}

}  // namespace game
