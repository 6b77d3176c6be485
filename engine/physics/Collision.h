#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two solid colliders touch. The normal points from the other collider toward
// this one (the direction this collider is pushed out); separation is negative when overlapping.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback receives, seen from the receiving side: everything names the other
// collider. Pointers are valid for the duration of the callback only. An exit carries no contacts.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // Velocity of the other body relative to this one at the step of the report.
    Vector3 relativeVelocity;
    int contactCount = 0;
    ContactPoint contact;

    ContactPoint GetContact(int index) const { return index == 0 && contactCount > 0 ? contact : ContactPoint{}; }
};

}  // namespace engine
