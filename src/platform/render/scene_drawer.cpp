/*
 * Builds a frame in two stages. First the active objects are walked once, with a context handed
 * down the tree, to file graphics and nested groups into groups_ and clip areas into masks_. Then,
 * for each camera, the masks are turned into pixels and the groups are sorted and drawn through a
 * Painter into list_. Still graphics at the very back may go into a kept texture, which the
 * camera's main pass lays under the rest. Groups and masks name each other by index, as their
 * vectors may grow during the walk.
 */
#include "platform/render/scene_drawer.h"

#include <algorithm>

#include "platform/host/application.h"
#include "platform/render/camera.h"
#include "platform/render/distortion.h"
#include "platform/render/graphic.h"
#include "platform/render/painter.h"
#include "platform/render/sorting_group.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// Distances count in steps of this, so that rounding errors never reorder things that lie in one plane.
constexpr float kDepthStep = 1.0f / 32;

// Projects onto the camera's right and up axes, so that twice OrthographicSize fills the view's
// height and the camera's own position lands in the centre. A view 720 pixels high with a size of
// 360 gives one pixel to a unit. A shake of 0.01 upwards then moves the picture by 7.2 pixels, and
// the zoom of 1.02 pushes its top and bottom edges out by the same 7.2.
glm::mat4x2 WorldToPixels(const Camera& camera) {
  const glm::mat4& place = camera.Owner()->WorldMatrix();
  const Vec2 size = camera.PixelSize();
  const Vec2 shake = camera.Target ? Vec2(0) : ShakeOffset();
  // A shaken view is enlarged just enough to keep its edges covered.
  const float zoom = 1 + 2 * std::max(std::abs(shake.x), std::abs(shake.y));
  const float scale = zoom * size.y / (2 * camera.OrthographicSize);
  const Vec3 right = glm::normalize(Vec3(place[0])) * scale;
  const Vec3 up = glm::normalize(Vec3(place[1])) * scale;
  const Vec2 centre(glm::dot(right, Vec3(place[3])), glm::dot(up, Vec3(place[3])));
  return {{right.x, up.x}, {right.y, up.y}, {right.z, up.z}, size / 2.0f + shake * size.y - centre};
}

// A negative scale can swap the two corners, so minimum and maximum put them in order again.
Box PixelsOf(const Object& object, const Painter& painter) {
  const Vec2 first = painter.ToPixels(object.ToWorld({object.Rect().Min, 0}));
  const Vec2 second = painter.ToPixels(object.ToWorld({object.Rect().Max, 0}));
  return {glm::min(first, second), glm::max(first, second)};
}

}  // namespace

const DrawList& SceneDrawer::Draw() {
  list_.Reset(ScreenSize());
  groupCount_ = 0;
  // A fresh Context refers to group 0 and mask 0, so both must exist before Collect runs. Mask 0
  // has no owner, which DrawCamera takes as the whole view.
  OpenGroup(0, false);
  masks_.assign(1, {});
  Collect(*WorldRoot(), {});

  std::vector<Camera*> cameras = Camera::All();
  // Cameras that draw into a texture go first, so that a later pass showing that texture finds
  // this frame's picture in it. Within both halves the order of Camera::All stays.
  std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* camera) { return camera->Target != nullptr; });
  for (Backdrop& backdrop : backdrops_) backdrop.Used = false;
  for (const Camera* camera : cameras) DrawCamera(*camera);
  std::erase_if(backdrops_, [](const Backdrop& backdrop) { return !backdrop.Used; });
  return list_;
}

// Casting every component in every frame would cost more than drawing it, so the answer is remembered by class.
SceneDrawer::Role SceneDrawer::RoleOf(const Component& component) {
  // Two classes whose addresses fall into the same slot evict each other. That costs the casts
  // again but cannot give a wrong role, because the stored type is compared first. Where several
  // casts succeed, the last one decides.
  const std::type_info* type = &typeid(component);
  auto& [knownType, role] = roles_[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % roles_.size()];
  if (knownType != type) {
    knownType = type;
    role = Role::None;
    if (dynamic_cast<const Graphic*>(&component)) role = Role::Graphic;
    if (dynamic_cast<const SortingGroup*>(&component)) role = Role::SortingGroup;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::CanvasGroup;
    if (dynamic_cast<const RectMask*>(&component)) role = Role::Mask;
  }
  return role;
}

int SceneDrawer::OpenGroup(int parent, bool onCanvas) {
  // Groups and the capacity of their vectors are reused from frame to frame. Growing may move them
  // all, so no reference into groups_ may be held across this call.
  if (groupCount_ == std::ssize(groups_)) groups_.emplace_back();
  Group& group = groups_[groupCount_];
  group.Members.clear();
  group.Parent = parent;
  group.Layers = 0;
  group.OnCanvas = onCanvas;
  return groupCount_++;
}

// The context comes by value, so what an object's scopes change reaches its descendants but not
// its siblings.
void SceneDrawer::Collect(const Object& object, Context context) {
  // The GL's threads have just pushed the scene out of the caches. The children's own fields arrive while this
  // object's components are read, and their lists before they are walked.
  for (const Object* child : object.Children()) child->PrefetchSelf();
  if (object.ShapesDrawing()) {
    CollectOwn(object, context);
    // Alpha is only ever multiplied by factors from 0 to 1, so nothing below a zero can show again
    // and the whole branch is left out.
    if (context.Alpha <= 0) return;
  }
  for (const Object* child : object.Children()) child->PrefetchLists();
  for (const Object* child : object.Children()) {
    if (child->ActiveInScene()) Collect(*child, context);
  }
}

void SceneDrawer::CollectOwn(const Object& object, Context& context) {
  for (const auto& component : object.Components()) __builtin_prefetch(component.get());
  // An object's graphics wait until all its scopes apply.
  const std::size_t first = waiting_.size();
  for (const auto& component : object.Components()) {
    if (!component->IsLive()) continue;
    const Role role = RoleOf(*component);
    if (role == Role::Graphic) {
      waiting_.push_back(static_cast<const Graphic*>(component.get()));
    } else {
      ApplyScope(*component, role, context);
    }
  }
  // A graphic listed before a CanvasGroup of 0.5 on the same object still gets the halved alpha
  // here.
  if (context.Alpha > 0) {
    for (std::size_t index = first; index < waiting_.size(); ++index) AddGraphic(*waiting_[index], context);
  }
  waiting_.resize(first);
}

void SceneDrawer::ApplyScope(const Component& component, Role role, Context& context) {
  const auto enterGroup = [&](int parent, int order) {
    context.Group = OpenGroup(parent, context.CanvasLayer >= 0);
    groups_[parent].Members.push_back({component.Owner(), nullptr, context.Group, order, 0, 1, 0});
  };
  switch (role) {
    case Role::SortingGroup:
      enterGroup(context.Group, static_cast<const SortingGroup&>(component).SortingOrder);
      if (context.CanvasLayer < 0) context.GroupOutsideCanvas = context.Group;
      break;
    case Role::Canvas:
      // The layer is set first because enterGroup reads it to mark the new group as on a canvas.
      // The parent is the group outside all canvases, so a nested canvas sorts beside the one
      // around it, not inside it.
      context.CanvasLayer = component.Owner()->Layer();
      enterGroup(context.GroupOutsideCanvas, static_cast<const Canvas&>(component).SortingOrder);
      break;
    case Role::CanvasGroup: context.Alpha *= Clamp01(static_cast<const CanvasGroup&>(component).Alpha); break;
    case Role::Mask:
      // A mask always follows the one it lies in, which lets DrawCamera intersect them all in one
      // forward loop.
      masks_.push_back({component.Owner(), context.Mask, {}});
      context.Mask = static_cast<int>(masks_.size()) - 1;
      break;
    case Role::Graphic:
    case Role::None: break;
  }
}

void SceneDrawer::AddGraphic(const Graphic& graphic, const Context& context) {
  if (graphic.Color.a <= 0) return;
  const Object* owner = graphic.Owner();
  const LayerMask layer = LayerMask{1} << (context.CanvasLayer >= 0 ? context.CanvasLayer : owner->Layer());
  // In a sorting group outside canvases, a ground graphic is filed one group further out, where it
  // sorts by its own order and distance instead of moving with the group.
  const bool outward = graphic.OnGround && context.CanvasLayer < 0 && context.Group != 0;
  const int sortedIn = outward ? groups_[context.Group].Parent : context.Group;
  groups_[sortedIn].Members.push_back({owner, &graphic, 0, graphic.SortingOrder, context.Mask, context.Alpha, layer});
  // A group that has a layer's bit implies that all groups above it have it too, so the climb
  // stops at the first one already marked. Group 0 is its own parent, and the loop ends there once
  // its bit is set.
  for (int group = sortedIn; (groups_[group].Layers & layer) == 0; group = groups_[group].Parent) {
    groups_[group].Layers |= layer;
  }
}

void SceneDrawer::DrawCamera(const Camera& camera) {
  const std::optional<Distortion> distortion = Distortion::Of(camera);
  Painter painter(list_, WorldToPixels(camera), distortion ? &*distortion : nullptr);
  for (Mask& mask : masks_) {
    mask.Pixels = mask.Owner ? PixelsOf(*mask.Owner, painter).Intersection(masks_[mask.Parent].Pixels)
                             : Box{Vec2(0), camera.PixelSize()};
  }
  View view{painter, camera.CullingMask, glm::normalize(Vec3(camera.Owner()->WorldMatrix()[2]))};
  // The backdrop replaces the background, so it is only kept where that hides everything behind.
  const bool covered = camera.Background && (camera.Target == nullptr || camera.Background->a >= 1);
  // DrawBackdrop opens a pass of its own, so it must come before BeginPass. It works on a copy of
  // the view: only the count comes back, and the main pass starts with StillsOnly and Ended unset.
  if (covered) view.Leading = DrawBackdrop(camera, groups_[0], view);
  list_.BeginPass(camera.Target.get(), camera.Background);
  if (view.Leading > 0) list_.SetUnderlay(&BackdropOf(camera));
  DrawGroup(groups_[0], Vec3(0), view);
}

int SceneDrawer::DrawBackdrop(const Camera& camera, Group& world, View view) {
  list_.BeginPass(&BackdropOf(camera), WithAlpha(*camera.Background, 1), true);
  view.StillsOnly = true;
  DrawGroup(world, Vec3(0), view);
  // With the pass dropped there is no picture to lay underneath, so 0 makes the main pass visit
  // those graphics itself.
  return list_.DropPassIfEmpty() ? 0 : view.Leading;
}

const Texture& SceneDrawer::BackdropOf(const Camera& camera) {
  const glm::ivec2 size = glm::round(camera.PixelSize());
  auto found = std::ranges::find(backdrops_, &camera, &Backdrop::Viewer);
  if (found == backdrops_.end()) found = backdrops_.insert(backdrops_.end(), {&camera, nullptr});
  if (!found->Picture || found->Picture->Size != glm::max(size, 1)) found->Picture = MakeRenderTexture(size);
  found->Used = true;
  return *found->Picture;
}

void SceneDrawer::DrawGroup(Group& group, Vec3 origin, View& view) {
  group.Sorted.clear();
  for (int index = 0; index < std::ssize(group.Members); ++index) {
    const Member& member = group.Members[index];
    if (((member.Graphic ? member.Layers : groups_[member.InnerGroup].Layers) & view.Layers) == 0) continue;
    // Smaller keys are drawn first: lower orders, then greater distances, then, through the index,
    // the order of collection. Order 1 at distance 10 gives 2^32 - 320; distance 10.01 rounds to
    // the same 320 steps and ties with it. On a canvas, distance plays no part.
    const float distance = group.OnCanvas ? 0 : glm::dot(member.Owner->Position() - origin, view.Forward);
    group.Sorted.emplace_back(member.Order * (std::int64_t{1} << 32) - RoundToInt(distance / kDepthStep), index);
  }
  if (!std::ranges::is_sorted(group.Sorted)) std::ranges::sort(group.Sorted);

  // The members are drawn in another order than they were collected in, so their reads are asked for a few ahead.
  constexpr std::size_t kAhead = 6;
  for (std::size_t at = 0; at < group.Sorted.size(); ++at) {
    if (at + kAhead < group.Sorted.size()) {
      const Member& coming = group.Members[group.Sorted[at + kAhead].second];
      coming.Owner->PrefetchPlace();
      __builtin_prefetch(coming.Graphic);
    }
    const Member& member = group.Members[group.Sorted[at].second];
    if (view.Ended) return;
    // With stills A and B, a moving C and a still D, the backdrop pass draws A and B, counts 2 and
    // ends at C. The main pass skips two graphics and draws C and D. This needs both passes to
    // sort alike, and the view to be shared with nested groups, so that the count and the end
    // carry across them.
    if (member.Graphic && view.StillsOnly) {
      view.Ended = !member.Graphic->Still;
      if (view.Ended) return;
      ++view.Leading;
    } else if (member.Graphic && view.Leading > 0) {
      --view.Leading;
      continue;
    }
    if (member.Graphic) {
      view.Painter.Begin(member.Owner->WorldMatrix(), member.Alpha, member.Graphic->Additive,
                         masks_[member.Mask].Pixels);
      member.Graphic->Draw(view.Painter);
    } else {
      DrawGroup(groups_[member.InnerGroup], member.Owner->Position(), view);
    }
  }
}

}  // namespace platform
