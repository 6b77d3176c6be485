/*
 * Collects forces and torques on a body until the physics step applies them, and registers the
 * body with the physics world while it is enabled. Velocity lives in the world during that time
 * and in the body otherwise, so code here goes through the accessors rather than the field. Pose
 * has no copy here: reads and writes go straight to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Reads the velocity through the accessor, since the other body's own field is not used while it
// is registered. The slot and the accumulators are not copied, so the copy starts unregistered and
// with no pending forces.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      maxAngularVelocity(other.maxAngularVelocity),
      angularVelocity_(other.angularVelocity_),
      velocity_(other.velocity()) {}

Rigidbody::~Rigidbody() {
    // Existing() does not create a world, so destroying a body during teardown cannot bring one
    // back.
    if (slot_.id != 0)
        if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

Vector3 Rigidbody::velocity() const {
    if (const Vector3* v = PhysicsWorld::VelocityOf(*this)) return *v;
    return velocity_;
}
void Rigidbody::set_velocity(const Vector3& v) {
    if (Vector3* kept = PhysicsWorld::VelocityOf(*this))
        *kept = v;
    else
        velocity_ = v;
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::set_position(const Vector3& p) { transform().set_position(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::set_rotation(const Quaternion& q) { transform().set_rotation(q); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    accumulated_ = true;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: accel_ += force; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: deltaV_ += force; break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) return;
    accumulated_ = true;
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAccel_ += torque; break;
        case ForceMode::Impulse: angularImpulse_ += torque; break;
        case ForceMode::VelocityChange: deltaW_ += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    if (isKinematic) return;
    AddForce(force, mode);
    // The lever arm starts at the transform's position, which stands in for the centre of mass. A
    // force (0, 1, 0) applied 2 along x gives the torque (0, 0, 2).
    Vector3 torque = Vector3::Cross(point - position(), force);
    // Acceleration and velocity-change modes ignore mass for the linear part; the angular part
    // then ignores inertia the same way.
    AddTorque(torque, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (isKinematic) return;
    const Vector3 centre = explosionPosition - Vector3::up() * upwardsModifier;
    const Vector3 offset = position() - centre;
    const float distance = offset.magnitude();
    // Must precede the division by distance below; at the centre the push has no direction.
    if (distance < 1e-5f) return;
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With radius 10, a body at distance 4 gets 0.6 of the force. A zero or negative radius means
    // full force at any distance.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    AddForce(offset / distance * (explosionForce * falloff), mode);
}

float Rigidbody::Inertia() const {
    float m = std::max(mass, 1e-7f);
    Vector3 s = transform().lossyScale();
    // A sphere takes the largest axis scale, and its sign is dropped.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    if (auto* sphere = GetComponent<SphereCollider>()) {
        float r = sphere->radius * scale;
        return std::max(0.4f * m * r * r, 1e-7f);
    }
    if (auto* box = GetComponent<BoxCollider>()) {
        Vector3 e = Vector3::Scale(box->size, s);
        // Mean of the box's three principal moments, such as m(y² + z²)/12; a unit cube of mass 1
        // gives 1/6.
        return std::max(m * (e.x * e.x + e.y * e.y + e.z * e.z) / 18.0f, 1e-7f);
    }
    // A solid sphere of radius 0.5: mass 1 gives 0.1. The lower bound keeps the result above zero.
    return std::max(0.4f * m * 0.25f, 1e-7f);
}

ZX_REGISTER(Rigidbody, ZX_BASES(Behaviour), mass, drag, angularDrag, useGravity, isKinematic, maxAngularVelocity);

}  // namespace engine
