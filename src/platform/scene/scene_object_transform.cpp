/*
 * Keeps local transforms and derives the world ones on demand. A setter that really changes
 * something marks the object and all below it out of date; reading a world value brings the
 * ancestors up to date first, then the object. Matrix and rotation with scale have separate flags,
 * so reading one does not compute the other. World setters convert to the parent's space and go
 * through the local setters.
 */
#include <utility>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace brawnik {

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

// Stops at the first ancestor that has changed since the last look, as all above it have too.
void SceneObject::MarkChanged() {
  const std::uint64_t now = scene_.stamp_;
  for (SceneObject* object = this; object && object->changedAt_ < now; object = object->parent_) {
    object->changedAt_ = now;
  }
}

// Only the object counts as changed, since what is below it moved along; but their world transforms are out of date.
void SceneObject::MarkMoved() {
  MarkChanged();
  MarkMovedBelow();
}

void SceneObject::MarkMovedBelow() {
  // Both flags must be set to stop here. If only the matrix was read since the last move, what is
  // below may have a fresh matrix too and must be marked again.
  if (moved_ && turned_) return;
  moved_ = turned_ = true;
  for (const auto& child : children_) child->MarkMovedBelow();
}

const Mat4& SceneObject::WorldMatrix() const {
  if (std::exchange(moved_, false)) {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    const Mat4 local{Vec4{axes[0] * scale_.x, 0}, Vec4{axes[1] * scale_.y, 0}, Vec4{axes[2] * scale_.z, 0},
                     Vec4{position_, 1}};
    // Asking the parent refreshes it as well, so an up-to-date object never has an ancestor that
    // is out of date, which MarkMovedBelow relies on.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
  }
  return world_;
}

Quat SceneObject::Rotation() const {
  Turn();
  return worldRotation_;
}

Vec3 SceneObject::Scale() const {
  Turn();
  return worldScale_;
}

void SceneObject::Turn() const {
  if (!std::exchange(turned_, false)) return;
  if (parent_) parent_->Turn();
  worldRotation_ = parent_ ? parent_->worldRotation_ * rotation_ : rotation_;
  // Scales multiply axis by axis, without regard to the rotations between.
  worldScale_ = parent_ ? parent_->worldScale_ * scale_ : scale_;
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // Solves parent * local = rotation for local; the conjugate of a unit quaternion is its inverse.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::PlaceAt(const SceneObject& other) {
  SetPosition(other.Position());
  SetRotation(other.Rotation());
}

void SceneObject::LookAt(Vec3 point) {
  const Vec3 line = point - Position();
  // A point within a millionth of a unit gives no direction, and normalizing a zero vector would
  // divide by zero.
  if (glm::dot(line, line) < 1e-12f) return;
  const Vec3 direction = glm::normalize(line);
  // Looking almost straight up or down, the y axis is nearly parallel to the view and cannot serve
  // as up.
  SetRotation(glm::quatLookAtRH(direction, std::abs(direction.y) > 0.9999f ? Vec3{0, 0, -1} : Vec3{0, 1, 0}));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes{WorldMatrix()};
  // With an axis scaled to zero the matrix has no inverse.
  if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3{0};
  return glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace brawnik
