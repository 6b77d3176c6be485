#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// How AddForce and AddTorque act; all are applied at the next physics step.
//   Force          continuous, divided by mass: dv = F / m * dt
//   Acceleration   continuous, mass ignored:    dv = a * dt
//   Impulse        instant, divided by mass:    dv = J / m
//   VelocityChange instant, mass ignored:       dv = v
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// A body moved by the physics step. Its pose is its transform's world pose: writing the
// transform moves the body (a teleport), and the step writes the transform back. A kinematic body
// ignores forces and gravity and is not moved by the step; it follows its transform and still
// meets triggers and pushes dynamic bodies. The body is simulated while enabled and active.
// Torques use a scalar inertia from the body's own collider (solid sphere or box), else of a unit
// sphere. Units: metres, kilograms, seconds; angular values in radians.
class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    float maxAngularVelocity = 7.0f;

    Vector3 velocity() const;
    void set_velocity(const Vector3& v);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void set_angularVelocity(const Vector3& w) { angularVelocity_ = w; }

    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force on the centre plus the torque (point - centre) x force.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from a point: `explosionForce` along the direction from the point to the body's
    // position, falling off linearly to 0 at `explosionRadius` (no fall-off with a radius of 0);
    // nothing beyond the radius or at the point itself. `upwardsModifier` lowers the point by
    // that many metres, which tilts the push upwards.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

private:
    friend class PhysicsWorld;
    float Inertia() const;

    // What the step reads of every body sits together, next to the public fields above.
    Vector3 angularVelocity_;
    // Something was added to the accumulators since the last step; most bodies take nothing.
    bool accumulated_ = false;
    PhysicsSlot slot_;
    // While the body is registered, the world keeps its velocity with the rest of what the step
    // works on, and this is not used: the step then writes nothing here for a body that only
    // moves.
    Vector3 velocity_;
    // Accumulated until the next step, by mode: force, acceleration, impulse, velocity change.
    Vector3 force_, accel_, impulse_, deltaV_;
    Vector3 torque_, angularAccel_, angularImpulse_, deltaW_;
};

}  // namespace engine
