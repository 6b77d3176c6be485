/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parent chain on each call, so their cost grows with depth. World setters convert back to
 * local values through the parent. Reordering and reparenting move the owning pointer between
 * sibling lists, then call Hierarchy::Touch so that the frame loop rebuilds its behaviour list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"

namespace engine {

// These two need a component already attached to an object: gameObject_ is dereferenced untested.
Transform& Component::transform() const { return gameObject_->transform(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// Copies the local pose only; the links to parent and children are not taken over.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::set_localPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::set_localRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}
void Transform::set_localScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

// Multiplies scales per axis and ignores rotations, so it is only approximate below a rotated
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

// Scale, then rotate, then move, then the parent's turn. With scale 2 and position x = 1,
// unrotated, x = 3 becomes 7.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * Vector3::Scale(p, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order, parent first: x = 7 gives (7 - 1) / 2 = 3. An axis with
// zero scale gives 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 local = localRotation_ * Vector3::Scale(v, localScale_);
    return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    set_position(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        set_rotation(q * rotation());
    else
        set_localRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() > 0.0f) set_rotation(Quaternion::LookRotation(dir, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A negative index becomes a huge size_t, so at() throws for it as for one past the end.
Transform& Transform::GetChild(int index) const { return children_.at(static_cast<size_t>(index))->transform(); }

int Transform::GetSiblingIndex() const {
    const auto* list = Hierarchy::SiblingsOf(gameObject());
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* found = Hierarchy::SiblingsOf(gameObject());
    if (!found) return;
    auto& list = *found;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    // Ownership is taken out first, or erase would destroy the object. `to` is the final index:
    // moving A to 2 in A B C D gives B C A D.
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    Hierarchy::Touch();
}

// SetSiblingIndex clamps this to the last index.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuse cycles: a transform cannot become a child of its own descendant.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;
    // The world pose must be read before Detach, while the old parent still applies.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    GameObject& go = gameObject();
    Scene* targetScene = newParent ? newParent->gameObject().scene() : go.scene();
    auto owned = Hierarchy::Detach(go);
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        parent_ = newParent;
    } else {
        // AddRoot may choose another scene than the one asked for, so its answer replaces
        // targetScene.
        targetScene = &Hierarchy::AddRoot(std::move(owned), targetScene);
    }
    if (targetScene != go.scene()) Hierarchy::SetSceneRecursive(go, targetScene);
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Dividing by the new parent's scale keeps the size: world scale 2 under a parent of 4
        // gives local 0.5.
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    MarkChanged();
    Hierarchy::Touch();
    // Runs last because it can call Awake, OnEnable and OnDisable, which should see the finished
    // move.
    Hierarchy::Refresh(go);
}

// Matches one level per path part and takes the first child of that name, without trying later
// namesakes. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->children_)
            if (child->name() == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
