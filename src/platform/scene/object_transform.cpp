// An object's place and rectangle. World values are worked out when they are asked for and kept until something moves.

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/object.h"

namespace platform {
namespace {

glm::mat4 Turned(glm::mat4 matrix, Vec3 angles) {
  if (angles.y != 0) matrix = glm::rotate(matrix, glm::radians(angles.y), {0, 1, 0});
  if (angles.x != 0) matrix = glm::rotate(matrix, glm::radians(angles.x), {1, 0, 0});
  if (angles.z != 0) matrix = glm::rotate(matrix, glm::radians(angles.z), {0, 0, 1});
  return matrix;
}

}  // namespace

// A stale object has only stale children, so the walk can stop at one.
Object* Object::Moved() {
  if (stale_) return this;
  stale_ = true;
  for (Object* child : children_) child->Moved();
  return this;
}

void Object::Refresh() const {
  const glm::mat4 parentWorld = parent_ ? parent_->WorldMatrix() : glm::mat4(1);
  size_ = addedSize_ + (parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0));
  world_ = glm::scale(Turned(glm::translate(parentWorld, LocalPosition()), rotation_), scale_);
  stale_ = false;
}

Vec2 Object::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->Size();
}

Vec3 Object::LocalPosition() const { return anchored_ + Vec3(AnchorPoint(), 0); }

Object* Object::SetLocalPosition(Vec3 position) {
  anchored_ = position - Vec3(AnchorPoint(), 0);
  return Moved();
}

Object* Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Object* Object::SetRotation(Vec3 localAngles) {
  if (localAngles == rotation_) return this;
  rotation_ = localAngles;
  return Moved();
}

Object* Object::SetScale(Vec3 localScale) {
  if (localScale == scale_) return this;
  scale_ = localScale;
  return Moved();
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // Something scaled to nothing has no space of its own to speak of.
  if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Position());
}

Object* Object::SetAnchoredPosition(Vec2 position) {
  anchored_ = Vec3(position, anchored_.z);
  return Moved();
}

Object* Object::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  return Moved();
}

Object* Object::Stretch(Vec2 margin) { return SetAnchors({0, 0}, {1, 1})->SetSize(-2.0f * margin); }

Object* Object::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return Moved();
}

Object* Object::SetSize(Vec2 size) {
  if (size == addedSize_) return this;
  addedSize_ = size;
  return Moved();
}

}  // namespace platform
