/*
 * Keeps the tree of objects: links between parents and children, sibling order, searches, and the
 * switches and components on each node. Changes that can alter whether something is active end in
 * Lifecycle::Reconcile, which calls the components' steps. Destruction also goes through
 * Lifecycle, which unlinks an object before freeing it.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"
#include "platform/tween/tween.h"

namespace platform {

// Frees the whole subtree. A child destroyed earlier has already left children_, so it is not
// freed twice.
Object::~Object() {
  for (Object* child : children_) delete child;
}

Object* Object::MakeChild(std::string name) {
  auto* child = new Object;
  child->Name = std::move(name);
  child->parent_ = this;
  child->layer_ = layer_;
  children_.push_back(child);
  return child;
}

Object* Object::AddChild(std::string name, Vec2 at) {
  Object* child = MakeChild(std::move(name));
  child->anchored_ = Vec3(at, 0);
  // Copying the flag is enough, as there are no components to tell yet.
  child->activeInScene_ = activeInScene_;
  return child;
}

Object* Object::Build(std::string name, const std::function<void(Object*)>& build) {
  Object* child = MakeChild(std::move(name));
  child->held_ = true;
  build(child);
  // While held, the child is inactive, so components added by `build` are not created. If `build`
  // destroyed the child, dying_ keeps it held.
  child->held_ = child->dying_;
  Lifecycle::Reconcile(child);
  return child;
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (IsDestroyed() || parent->IsDestroyed()) return;
  if (parent == this || parent->IsBelow(this)) {
    LogError("\"{}\" cannot be put below itself", Name);
    return;
  }
  if (parent == parent_) return MoveToFront();

  // Both depend on the old parent, so they are read before the links change.
  const Vec3 position = Position();
  const Vec3 scale = WorldScale();
  std::erase(parent_->children_, this);
  parent_ = parent;
  parent->children_.push_back(this);
  Moved();
  if (keepWorld) {
    SetPosition(position);
    const Vec3 parentScale = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 below a parent scaled by 2 becomes 3. An axis where the parent is 0
      // keeps its local scale.
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
  }
  Lifecycle::Reconcile(this);
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal: among three siblings, index 5 becomes 2, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::MoveToFront() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Depth first: all below one child is searched before the next child.
Object* Object::Find(std::string_view name) const {
  for (Object* child : children_) {
    if (child->Name == name) return child;
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Object::IsBelow(const Object* ancestor) const {
  return parent_ && (parent_ == ancestor || parent_->IsBelow(ancestor));
}

void Object::Visit(const std::function<void(Object*)>& visit) {
  visit(this);
  for (Object* child : children_) child->Visit(visit);
}

Object* Object::SetActive(bool active) {
  if (active == activeSelf_) return this;
  activeSelf_ = active;
  Lifecycle::Reconcile(this);
  return this;
}

void Object::Destroy() { Lifecycle::DestroyLater(this); }

// The action does nothing if the object has been destroyed or gone back to a pool by then.
void Object::DestroyAfter(float gameSeconds) { tween::After(gameSeconds, {this, &Object::Destroy}); }

void Object::DestroyNow() { Lifecycle::DestroyNow(this); }

void Object::DestroyChildrenNow() {
  // Walks a copy, because each DestroyNow erases the child from children_.
  for (Object* child : std::vector(children_)) child->DestroyNow();
}

Object* Object::SetLayer(int layer, bool includeChildren) {
  layer_ = layer;
  if (includeChildren) {
    for (Object* child : children_) child->SetLayer(layer);
  }
  return this;
}

void Object::Attach(std::unique_ptr<Component> component, unsigned char phases, bool shapesDrawing) {
  shapesDrawing_ = shapesDrawing_ || shapesDrawing;
  Component* added = components_.emplace_back(std::move(component)).get();
  added->owner_ = this;
  added->phases_ = phases;
  // Comes last, since it reads the owner and the phases, and may call OnCreate and OnEnable at
  // once.
  Lifecycle::Reconcile(added);
}

}  // namespace platform
