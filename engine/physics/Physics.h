#pragma once
#include <span>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// The physics of the current runtime. Each runtime owns one world, made on first use (the first
// collider, body or joint enabled, or the first call here) and destroyed with the runtime; it runs
// in the fixed step after every behaviour's FixedUpdate: bodies are integrated, joints solved,
// overlaps found, solid contacts separated, then trigger and collision callbacks delivered.
//
// Queries see colliders at their current transforms and report them in the order they were
// enabled (oldest first). A ray that starts inside a collider does not hit it.
class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vector3 gravity();
    static void set_gravity(const Vector3& g);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit along the ray.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching the sphere, written to `results` until it is full; returns the count.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
