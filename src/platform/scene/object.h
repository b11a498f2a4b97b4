#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/box.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

// Places in a parent's rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

// A node of the scene's tree: a named place in space, with a rectangle for the interface, that carries components.
// Its parent owns it. Setters return the object, so that a builder can chain them.
class Object : public Tracked {
 public:
  ~Object() override;

  std::string Name;
  std::string Tag;

  // The tree.

  // Makes a last child on this object's layer. Components added to it while it is active in the scene are created at
  // once; use Build where they must be wired first.
  Object* AddChild(std::string name, Vec2 at = {0, 0});
  // A place in depth would be lost: SetPosition takes one.
  Object* AddChild(std::string name, Vec3 at) = delete;
  // Makes a last child, lets `build` fill it, and only then creates its components.
  Object* Build(std::string name, const std::function<void(Object*)>& build);
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  // A walk over a large tree waits mostly for memory. These ask for what it reads next while it works on what it has:
  // first the object's switches and the places of its lists, then the lists that a walk which draws reads, then its
  // place in the world.
  void PrefetchSelf() const {
    __builtin_prefetch(&children_);
    __builtin_prefetch(&activeInScene_);
  }
  void PrefetchLists() const {
    __builtin_prefetch(children_.data());
    if (shapesDrawing_) __builtin_prefetch(components_.data());
  }
  void PrefetchPlace() const {
    __builtin_prefetch(&stale_);
    __builtin_prefetch(&world_[3]);
  }
  // Makes it the last child of `parent`. It keeps its layer, and either its place and size in the world or its local
  // values.
  void SetParent(Object* parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Makes it its parent's last child, which the interface draws on top.
  void MoveToFront();
  // The first object of that name below this one, active or not.
  Object* Find(std::string_view name) const;
  bool IsBelow(const Object* ancestor) const;

  // Its life.

  Object* SetActive(bool active);
  // Its own switch.
  bool ActiveSelf() const { return activeSelf_; }
  // It and all of its parents are switched on.
  bool ActiveInScene() const { return activeInScene_; }
  // Destroys it, with everything below it, at the end of the frame.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  // Disables and destroys it now. Plain pointers to it stay harmless until the end of the frame.
  void DestroyNow();
  void DestroyChildrenNow();

  int Layer() const { return layer_; }
  Object* SetLayer(int layer, bool includeChildren = true);

  // Components.

  template <typename T, typename... Args>
  T* Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), detail::PhasesOf<T>(), detail::ShapesDrawing<T>());
    return component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Some component draws, or changes how what is below is drawn. Walks that draw can pass over the others' components.
  bool ShapesDrawing() const { return shapesDrawing_; }
  // These searches cover inactive objects too, and begin with this one.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <typename T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child)
      found = (*child)->GetInChildren<T>();
    return found;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&all](Object* object) {
      if (T* found = object->Get<T>()) all.push_back(found);
    });
    return all;
  }
  // Calls `visit` for this object and all below it, parents first. It must not change the tree.
  void Visit(const std::function<void(Object*)>& visit);

  // Its place. X is right, y up and z away from the viewer. Angles are degrees, applied about z, then x, then y.

  Vec3 LocalPosition() const;
  Object* SetLocalPosition(Vec3 position);
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Object* SetPosition(Vec3 position);
  Vec3 Rotation() const { return rotation_; }
  Object* SetRotation(Vec3 localAngles);
  Object* SetAngle(float aboutZ) { return SetRotation({rotation_.x, rotation_.y, aboutZ}); }
  Vec3 Scale() const { return scale_; }
  Object* SetScale(Vec3 localScale);
  Object* SetScale(float localScale) { return SetScale(Vec3(localScale)); }
  Vec3 WorldScale() const;
  const glm::mat4& WorldMatrix() const {
    if (stale_) Refresh();
    return world_;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * glm::vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Its rectangle. The pivot lies at the anchored position, measured from the anchor in the parent's rectangle. Both
  // begin as the centre, which makes the anchored position the local one.

  Vec2 AnchoredPosition() const { return Vec2(anchored_); }
  Object* SetAnchoredPosition(Vec2 position);
  Object* SetAnchor(Vec2 at) { return SetAnchors(at, at); }
  // Where the two differ the rectangle stretches with its parent, and SetSize gives what is added to that span.
  Object* SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent's rectangle, but for a margin.
  Object* Stretch(Vec2 margin = {0, 0});
  Vec2 Pivot() const { return pivot_; }
  Object* SetPivot(Vec2 pivot);
  Vec2 Size() const {
    if (stale_) Refresh();
    return size_;
  }
  Object* SetSize(Vec2 size);
  // The rectangle in the object's own space.
  Box Rect() const { return {-pivot_ * Size(), (1.0f - pivot_) * Size()}; }

 private:
  friend class Lifecycle;
  Object() = default;
  Object* MakeChild(std::string name);
  void Attach(std::unique_ptr<Component> component, unsigned char phases, bool shapesDrawing);
  Vec2 AnchorPoint() const;
  Object* Moved();
  void Refresh() const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInScene_ = false;
  // It is being built or destroyed, and stays out of the scene whatever its switch says.
  bool held_ = false;
  bool dying_ = false;
  bool shapesDrawing_ = false;

  mutable bool stale_ = true;
  mutable glm::mat4 world_{1};
  mutable Vec2 size_{0};
  Vec3 anchored_{0};
  Vec3 rotation_{0};
  Vec3 scale_{1};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 addedSize_{0};
};

}  // namespace platform
