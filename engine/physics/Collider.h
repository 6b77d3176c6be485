#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// A collision volume in world space, derived from a collider and its transform at one instant.
// Every shape is a core (a point, a segment or an oriented box) inflated by a radius: a sphere is
// a point with a radius, a capsule a segment with a radius, a box a box with radius 0.
struct WorldShape {
    enum class Kind : std::uint8_t { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    // A box whose axes are exactly the world's (1 and zeros of either sign), set by the shape
    // makers and geom::FinishBounds: the narrow phase then skips the projections on the axes.
    // Whoever writes the axes by hand leaves it false or calls FinishBounds.
    bool worldAxes = false;
    Vector3 a;             // sphere centre, capsule segment start, box centre
    Vector3 b;             // capsule segment end (equals a for a sphere)
    float radius = 0;
    Vector3 half;          // box half extents along its axes
    Vector3 axis[3];       // box axes in world space (unit)
    Vector3 min, max;      // world bounds
};

// The world pose of an object without a parent, which is its local pose; shapes made from it
// match, bit for bit, those made from the object's transform.
struct RootPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
};

// Handle of a registration with the physics world; a copy of a component starts unregistered.
struct PhysicsSlot {
    std::uint32_t id = 0;  // 0 while unregistered; a fresh id on every registration
    std::int32_t index = -1;
    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
};

// Base of the collision volumes. A collider takes part in physics while it is enabled and its
// object is active: it registers with the runtime's physics world on OnEnable and leaves on
// OnDisable. Leaving ends its overlaps silently (no exit callbacks), so enabling it again while it
// still overlaps reports a new enter. Its layer is its object's layer.
//
// An overlap begins, for callbacks, in the step in which the world first sees it, whatever the
// cause: movement, a teleport, a collider enabled, an object activated, a size or scale change.
// It ends with an exit only while both colliders are still enabled. A pair with a trigger in it
// reports trigger callbacks, with or without rigid bodies; a pair of solid colliders meets (and
// reports collisions) only when at least one of them belongs to a non-kinematic body.
//
// Callbacks of an overlap go to every behaviour on the collider's object (disabled ones too) and,
// when the attached rigid body sits on another object, to every behaviour there as well.
class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}
    ~Collider() override;

    bool isTrigger = false;

    // The rigid body on this object or the nearest active ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // The contact calls (BehaviourCalls bits) overridden by some behaviour that this collider's
    // callbacks go to: those on its object and on its body's object, enabled or not.
    std::uint16_t listenedCalls() const;
    // World bounds at the current transform.
    Bounds bounds() const;
    // Current world shape (also used by the world at every step).
    virtual void ComputeShape(WorldShape& out) const = 0;
    // The shape with the collider's object at `pose`, when the object has no parent; false for a
    // class that makes its shape only from the transform.
    virtual bool ComputeShapeAt(const RootPose& pose, WorldShape& out) const {
        (void)pose, (void)out;
        return false;
    }
    // The local values the shape is made from besides the transform (centre, sizes, direction):
    // the world keeps a shape while these and the transform stay the same.
    // A class that does not say is made afresh at every step (NaN never compares equal).
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey shapeKey() const { ShapeKey k; k.fill(std::numeric_limits<float>::quiet_NaN()); return k; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsSlot slot_;
    mutable Rigidbody* attached_ = nullptr;
    mutable std::uint64_t attachedVersion_ = 0;
    mutable std::uint64_t listenedVersion_ = 0;
    mutable std::uint16_t listened_ = 0;
};

class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    void ComputeShape(WorldShape& out) const override;
    bool ComputeShapeAt(const RootPose& pose, WorldShape& out) const override;
    ShapeKey shapeKey() const override;
};

class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    void ComputeShape(WorldShape& out) const override;
    bool ComputeShapeAt(const RootPose& pose, WorldShape& out) const override;
    ShapeKey shapeKey() const override;
};

// Segment along the local X (direction 0), Y (1) or Z (2) axis, capped by half spheres; `height`
// is the full length including the caps.
class CapsuleCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    void ComputeShape(WorldShape& out) const override;
    bool ComputeShapeAt(const RootPose& pose, WorldShape& out) const override;
    ShapeKey shapeKey() const override;
};

// A mesh volume represented by the local bounds of its mesh (an oriented box in world space).
class MeshCollider final : public Collider {
public:
    Bounds meshBounds{Vector3::zero(), Vector3::one()};
    void ComputeShape(WorldShape& out) const override;
    bool ComputeShapeAt(const RootPose& pose, WorldShape& out) const override;
    ShapeKey shapeKey() const override;
};

}  // namespace engine
