#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/layers.h"

namespace platform {

class Camera;
class Component;
class Graphic;
class Object;
class Painter;
struct Texture;

// Turns the running engine's scene into a draw list, in the order that Graphic describes. It changes nothing that the
// game can see. One is kept from frame to frame for the sake of its buffers and glyphs.
class SceneDrawer {
 public:
  // The list holds until the next call or frame.
  const DrawList& Draw();

 private:
  enum class Role { None, Graphic, SortingGroup, Canvas, CanvasGroup, Mask };

  // What an object inherits from those above it.
  struct Context {
    int Group = 0;
    // The group that a canvas here would sort in.
    int GroupOutsideCanvas = 0;
    // -1 outside canvases.
    int CanvasLayer = -1;
    int Mask = 0;
    float Alpha = 1;
  };
  // A graphic, or a group within a group.
  struct Member {
    const Object* Owner;
    const platform::Graphic* Graphic;
    int InnerGroup;
    int Order;
    int Mask;
    float Alpha;
    LayerMask Layers;
  };
  struct Group {
    std::vector<Member> Members;
    // Sorting keys with the members' numbers.
    std::vector<std::pair<std::int64_t, int>> Sorted;
    int Parent = 0;
    LayerMask Layers = 0;
    bool OnCanvas = false;
  };
  struct Mask {
    const Object* Owner;
    int Parent;
    Box Pixels;
  };
  struct View {
    platform::Painter& Painter;
    LayerMask Layers;
    Vec3 Forward;
    // Draws only the still graphics that come first, counting them into Leading, and ends at the first other one.
    bool StillsOnly = false;
    bool Ended = false;
    // Otherwise this many graphics are passed over before drawing begins.
    int Leading = 0;
  };
  // The picture that keeps what a camera's leading still graphics drew.
  struct Backdrop {
    const Camera* Viewer;
    std::shared_ptr<const Texture> Picture;
    bool Used = false;
  };

  Role RoleOf(const Component& component);
  int OpenGroup(int parent, bool onCanvas);
  void Collect(const Object& object, Context context);
  // The object's scopes, which apply to what is below it too, and its graphics.
  void CollectOwn(const Object& object, Context& context);
  void ApplyScope(const Component& component, Role role, Context& context);
  void AddGraphic(const Graphic& graphic, const Context& context);
  void DrawCamera(const Camera& camera);
  // Draws the leading still graphics into the camera's backdrop and returns how many there were.
  int DrawBackdrop(const Camera& camera, Group& world, View view);
  const Texture& BackdropOf(const Camera& camera);
  void DrawGroup(Group& group, Vec3 origin, View& view);

  DrawList list_;
  std::vector<std::pair<const std::type_info*, Role>> roles_{256};
  // Only the first groupCount_ are in use. Group 0 is the whole world, and mask 0 the whole view.
  std::vector<Group> groups_;
  int groupCount_ = 0;
  std::vector<Mask> masks_;
  std::vector<Backdrop> backdrops_;
  // The graphics of the objects that Collect is in, from the outermost.
  std::vector<const platform::Graphic*> waiting_;
};

}  // namespace platform
