#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A shape is made from a frame: a transform, or the pose of an object without a parent, read
// through the same three calls so that both give the same bits.
Quaternion RotationOf(const Transform& t) { return t.rotation(); }
Vector3 ScaleOf(const Transform& t) { return t.lossyScale(); }
Vector3 PointOf(const Transform& t, const Vector3& p) { return t.TransformPoint(p); }
// As Transform does for a root.
Quaternion RotationOf(const RootPose& pose) { return pose.rotation; }
Vector3 ScaleOf(const RootPose& pose) { return pose.scale; }
[[gnu::always_inline]] inline Vector3 PointOf(const RootPose& pose, const Vector3& p) {
    return geom::TurnPoint(pose.rotation, Vector3::Scale(p, pose.scale), pose.position);
}

// The shape makers work out every field before storing it and take the bounds from the values,
// not from the fields just stored (reading a field back right after its stores stalls on them);
// the arithmetic is geom::FinishBounds's, so the bits are the same. Vectors are stored component
// by component: a whole copy goes through a temporary read back in wider pieces than written.
void Put(Vector3& to, const Vector3& v) {
    to.x = v.x;
    to.y = v.y;
    to.z = v.z;
}
template <class Frame>
void BoxShape(const Frame& t, Vector3 center, Vector3 size, WorldShape& out) {
    const Quaternion r = RotationOf(t);
    const Vector3 a = PointOf(t, center);
    const Vector3 half = Vector3::Scale(Abs(size), Abs(ScaleOf(t))) * 0.5f;
    Vector3 axis[3];
    geom::TurnAxes(r, axis);
    const bool unturned = geom::IsUnturned(r);
    Vector3 e;
    if (unturned && std::isfinite(half.x) && std::isfinite(half.y) && std::isfinite(half.z)) {
        // The axes' zero components give +0 terms (the half extents are +0 or more), which leave
        // each sum at its one half extent.
        e = half;
    } else {
        for (int i = 0; i < 3; ++i) {
            float h = i == 0 ? half.x : (i == 1 ? half.y : half.z);
            e += Vector3(std::fabs(axis[i].x), std::fabs(axis[i].y), std::fabs(axis[i].z)) * h;
        }
    }
    out.kind = WorldShape::Kind::Box;
    out.worldAxes = geom::IsWorldAxes(axis);
    Put(out.a, a);
    Put(out.b, a);
    out.radius = 0;
    Put(out.half, half);
    Put(out.axis[0], axis[0]);
    Put(out.axis[1], axis[1]);
    Put(out.axis[2], axis[2]);
    Put(out.min, a - e);
    Put(out.max, a + e);
}

void RoundShape(const Vector3& a, const Vector3& b, float radius, WorldShape::Kind kind, WorldShape& out) {
    const Vector3 r(radius, radius, radius);
    out.kind = kind;
    out.worldAxes = false;
    Put(out.a, a);
    Put(out.b, b);
    out.radius = radius;
    Put(out.min, Vector3::Min(a, b) - r);
    Put(out.max, Vector3::Max(a, b) + r);
}

template <class Frame>
void SphereShape(const Frame& t, Vector3 center, float radius, WorldShape& out) {
    Vector3 s = Abs(ScaleOf(t));
    const Vector3 a = PointOf(t, center);
    RoundShape(a, a, std::fabs(radius) * std::max({s.x, s.y, s.z}), WorldShape::Kind::Sphere, out);
}

template <class Frame>
void CapsuleShape(const Frame& t, Vector3 center, float radius, float height, int direction, WorldShape& out) {
    Vector3 s = Abs(ScaleOf(t));
    int dir = std::clamp(direction, 0, 2);
    float axisScale = dir == 0 ? s.x : (dir == 1 ? s.y : s.z);
    float radialScale = dir == 0 ? std::max(s.y, s.z) : (dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float r = std::fabs(radius) * radialScale;
    float halfSegment = std::max(0.0f, std::fabs(height) * axisScale * 0.5f - r);
    Vector3 c = PointOf(t, center);
    Vector3 worldAxis = geom::TurnAxis(RotationOf(t), dir);
    RoundShape(c - worldAxis * halfSegment, c + worldAxis * halfSegment, r, WorldShape::Kind::Capsule, out);
}

}  // namespace

Collider::~Collider() {
    if (slot_.id != 0)
        if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Cached until the hierarchy changes (reparenting, components added or removed, activation).
    std::uint64_t v = Hierarchy::version();
    if (attachedVersion_ != v) {
        attachedVersion_ = v;
        attached_ = attached() ? gameObject().GetComponentInParent<Rigidbody>() : nullptr;
    }
    return attached_;
}

std::uint16_t Collider::listenedCalls() const {
    // Behaviours come and go, and bodies change, only with the hierarchy version.
    const std::uint64_t v = Hierarchy::version();
    if (listenedVersion_ != v) {
        std::uint16_t calls = 0;
        auto add = [&calls](const GameObject& go) {
            for (const auto& c : go.components())
                if (c->IsBehaviour()) calls |= static_cast<const Behaviour&>(*c).overriddenCalls();
        };
        add(gameObject());
        if (const Rigidbody* body = attachedRigidbody(); body && &body->gameObject() != &gameObject())
            add(body->gameObject());
        listened_ = calls;
        listenedVersion_ = v;
    }
    return listened_;
}

Bounds Collider::bounds() const {
    WorldShape s;
    ComputeShape(s);
    return Bounds((s.min + s.max) * 0.5f, s.max - s.min);
}

void BoxCollider::ComputeShape(WorldShape& out) const { BoxShape(transform(), center, size, out); }
bool BoxCollider::ComputeShapeAt(const RootPose& pose, WorldShape& out) const {
    BoxShape(pose, center, size, out);
    return true;
}
Collider::ShapeKey BoxCollider::shapeKey() const { return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0}; }

void MeshCollider::ComputeShape(WorldShape& out) const { BoxShape(transform(), meshBounds.center, meshBounds.size, out); }
bool MeshCollider::ComputeShapeAt(const RootPose& pose, WorldShape& out) const {
    BoxShape(pose, meshBounds.center, meshBounds.size, out);
    return true;
}
Collider::ShapeKey MeshCollider::shapeKey() const {
    const Vector3 c = meshBounds.center, s = meshBounds.size;
    return {c.x, c.y, c.z, s.x, s.y, s.z, 0, 0};
}

void SphereCollider::ComputeShape(WorldShape& out) const { SphereShape(transform(), center, radius, out); }
bool SphereCollider::ComputeShapeAt(const RootPose& pose, WorldShape& out) const {
    SphereShape(pose, center, radius, out);
    return true;
}
Collider::ShapeKey SphereCollider::shapeKey() const { return {center.x, center.y, center.z, radius, 0, 0, 0, 0}; }

void CapsuleCollider::ComputeShape(WorldShape& out) const {
    CapsuleShape(transform(), center, radius, height, direction, out);
}
bool CapsuleCollider::ComputeShapeAt(const RootPose& pose, WorldShape& out) const {
    CapsuleShape(pose, center, radius, height, direction, out);
    return true;
}
Collider::ShapeKey CapsuleCollider::shapeKey() const {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0, 0};
}

ZX_REGISTER(Bounds, ZX_NO_BASES, center, size);
ZX_REGISTER(Collider, ZX_BASES(Behaviour), isTrigger);
ZX_REGISTER(BoxCollider, ZX_BASES(Collider), center, size);
ZX_REGISTER(SphereCollider, ZX_BASES(Collider), center, radius);
ZX_REGISTER(CapsuleCollider, ZX_BASES(Collider), center, radius, height, direction);
ZX_REGISTER(MeshCollider, ZX_BASES(Collider), meshBounds);

}  // namespace engine
