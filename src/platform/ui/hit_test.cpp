// What lies under a screen point. It follows the order in which the interface is drawn.

#include <algorithm>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace platform {
namespace {

// Solves for the multiples of the object's right and up axes that reach the point where the ray
// meets its plane, using ratios of triple products. With unit axes, a ray along z and an offset of
// (3, 2, -5), the volume is 1 and the result is (3, 2).
std::optional<Vec2> RayToLocal(const Object* object, const Ray& ray) {
  const glm::mat4& place = object->WorldMatrix();
  const Vec3 right(place[0]), up(place[1]), offset = ray.Origin - Vec3(place[3]);
  const float volume = glm::dot(glm::cross(right, up), ray.Direction);
  // The volume vanishes when the ray runs along the plane or an axis is scaled to nothing; there
  // is no single point to divide out then.
  if (std::abs(volume) < 1e-8f) return std::nullopt;
  return Vec2(glm::dot(glm::cross(offset, up), ray.Direction), glm::dot(glm::cross(right, offset), ray.Direction)) /
         volume;
}

bool Covers(const Object* object, const Ray& ray) {
  const Box rect = object->Rect();
  const std::optional<Vec2> point = rect.Empty() ? std::nullopt : RayToLocal(object, ray);
  // A point that clamping leaves unchanged is inside, edges included.
  return point && glm::clamp(*point, rect.Min, rect.Max) == *point;
}

// A mask blocks everywhere but in its active holes, so the pointer reaches what lies behind them.
bool Blocks(const Graphic& graphic, const Ray& ray) {
  if (!graphic.BlocksPointer || !graphic.IsLive()) return false;
  const auto* mask = dynamic_cast<const CutOutMask*>(&graphic);
  return !mask || !mask->Masking || std::ranges::none_of(mask->Holes, [&ray](const Object* hole) {
    return hole && hole->ActiveInScene() && Covers(hole, ray);
  });
}

// No mask cuts the object off there, and no canvas group lets the pointer through it.
bool IsExposed(const Object* object, const Ray& ray) {
  for (; object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsLive() && !group->BlocksPointer) return false;
    const auto* mask = object->Get<RectMask>();
    if (mask && mask->IsLive() && !Covers(object, ray)) return false;
  }
  return true;
}

// Visits an object before its children and lets a later graphic replace an earlier one of equal
// sorting order, since the later one is drawn on top.
void FindFront(const Object* object, const Canvas* canvas, const Ray& ray, const Graphic*& front) {
  if (Covers(object, ray)) {
    for (const auto& component : object->Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || (front && graphic->SortingOrder < front->SortingOrder)) continue;
      // Graphics below a nested canvas belong to that canvas, which InterfaceAt ranks separately,
      // so they are passed over here.
      if (Blocks(*graphic, ray) && IsExposed(object, ray) && object->GetInParents<Canvas>() == canvas) front = graphic;
    }
  }
  // Children are searched even when the parent is missed, as they may reach outside its rectangle.
  for (const Object* child : object->Children()) {
    if (child->ActiveInScene()) FindFront(child, canvas, ray, front);
  }
}

}  // namespace

Object* InterfaceAt(Vec2 screenPoint) {
  const Graphic* front = nullptr;
  std::tuple<float, int> frontRank;
  for (const Canvas* canvas : Canvas::Live()) {
    const Camera* camera = Camera::ForLayer(canvas->Owner()->Layer());
    if (!camera) continue;
    const std::tuple rank{camera->Depth, canvas->SortingOrder};
    // Camera depth decides before sorting order, so (1, 0) beats (0, 5). On a tie the later canvas
    // wins.
    if (front && rank < frontRank) continue;
    const Graphic* found = nullptr;
    FindFront(canvas->Owner(), canvas, camera->ScreenToRay(screenPoint), found);
    if (!found) continue;
    front = found;
    frontRank = rank;
  }
  return front ? front->Owner() : nullptr;
}

std::optional<Box> ScreenBoxOf(const Object* object) {
  const Canvas* canvas = object->GetInParents<Canvas>();
  const Camera* camera = Camera::ForLayer((canvas ? canvas->Owner() : object)->Layer());
  if (!camera) return std::nullopt;
  const Vec2 corner(camera->WorldToScreen(object->ToWorld({object->Rect().Min, 0})));
  const Vec2 opposite(camera->WorldToScreen(object->ToWorld({object->Rect().Max, 0})));
  // Sorted again, because projection or a turned object can swap the corners.
  return Box{glm::min(corner, opposite), glm::max(corner, opposite)};
}

std::optional<Vec2> ScreenToLocal(const Object* object, Vec2 screenPoint, const Camera* camera) {
  if (!object || !camera) return std::nullopt;
  return RayToLocal(object, camera->ScreenToRay(screenPoint));
}

// One live group that is switched off anywhere above is enough to refuse; a group further down
// cannot allow it again.
bool GroupsAllowInput(const Object* object) {
  for (; object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsLive() && !group->Interactable) return false;
  }
  return true;
}

}  // namespace platform
