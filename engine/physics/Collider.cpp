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
Vector3 PointOf(const RootPose& pose, const Vector3& p) { return pose.rotation * Vector3::Scale(p, pose.scale) + pose.position; }

template <class Frame>
void BoxShape(const Frame& t, Vector3 center, Vector3 size, WorldShape& out) {
    Quaternion r = RotationOf(t);
    out.kind = WorldShape::Kind::Box;
    out.a = PointOf(t, center);
    out.b = out.a;
    out.radius = 0;
    out.half = Vector3::Scale(Abs(size), Abs(ScaleOf(t))) * 0.5f;
    out.axis[0] = r * Vector3::right();
    out.axis[1] = r * Vector3::up();
    out.axis[2] = r * Vector3::forward();
    geom::FinishBounds(out);
}

template <class Frame>
void SphereShape(const Frame& t, Vector3 center, float radius, WorldShape& out) {
    Vector3 s = Abs(ScaleOf(t));
    out.kind = WorldShape::Kind::Sphere;
    out.a = PointOf(t, center);
    out.b = out.a;
    out.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
    geom::FinishBounds(out);
}

template <class Frame>
void CapsuleShape(const Frame& t, Vector3 center, float radius, float height, int direction, WorldShape& out) {
    Vector3 s = Abs(ScaleOf(t));
    int dir = std::clamp(direction, 0, 2);
    Vector3 localAxis = dir == 0 ? Vector3::right() : (dir == 1 ? Vector3::up() : Vector3::forward());
    float axisScale = dir == 0 ? s.x : (dir == 1 ? s.y : s.z);
    float radialScale = dir == 0 ? std::max(s.y, s.z) : (dir == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
    float r = std::fabs(radius) * radialScale;
    float halfSegment = std::max(0.0f, std::fabs(height) * axisScale * 0.5f - r);
    Vector3 c = PointOf(t, center);
    Vector3 worldAxis = RotationOf(t) * localAxis;
    out.kind = WorldShape::Kind::Capsule;
    out.a = c - worldAxis * halfSegment;
    out.b = c + worldAxis * halfSegment;
    out.radius = r;
    geom::FinishBounds(out);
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
