#include "farm/in_free_area.h"

#include "farm/camera_zoom.h"
#include "farm/farm.h"
#include "farm/farm_grid.h"
#include "farm/farm_item.h"
#include "farm/screen_fit.h"
#include "platform/render/camera.h"
#include "progression/farm_ui.h"

namespace game {

std::vector<Box> InFreeArea::BoxesOver(FarmItem& item) {
  std::vector<Box> boxes;
  for (const InFreeArea* keeper : item.Owner()->GetAllInChildren<InFreeArea>()) {
    if (keeper->IsLive() && keeper->seen_) boxes.push_back(*keeper->seen_);
  }
  return boxes;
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

void InFreeArea::OnLateUpdate() {
  const Camera* camera = Camera::ForLayer(Owner()->Layer());
  if (!camera || !Item) return;
  // Whoever placed it since last time has put it where it belongs.
  Vec3 put = Owner()->Position();
  if (put == placed_) put -= shift_;
  Owner()->SetPosition(put);
  shift_ = Vec3(0);

  seen_ = ContentBox(*camera);
  const Box free = Farm::instance->FarmUI->FreeArea();
  const Vec2 move = seen_ ? LeastMove(*seen_, free) : Vec2(0);
  const bool fits = move == Vec2(0);
  const Vec2 middle(camera->WorldToViewport(Item->CenterPosition()));
  if (!fits && glm::clamp(middle, 0.0f, 1.0f) == middle) {
    const Vec2 from = seen_->At(anchor::kCenter);
    shift_ = camera->ScreenToWorld(from + move) - camera->ScreenToWorld(from);
    Owner()->SetPosition(put + shift_);
    seen_ = Box{seen_->Min + move, seen_->Max + move};
  }
  placed_ = Owner()->Position();

  const bool firstLook = std::exchange(firstLook_, false);
  if (firstLook && !fits && Farm::instance->FarmGrid->SelectedFarmItem == Item) {
    Farm::instance->CameraZoom->MoveCameraToObject = Item->Owner();
  }
}

}  // namespace game
