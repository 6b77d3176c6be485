#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace game {

// A ball model on a hinge, outside the vehicle systems: it starts at rest in its pose whenever
// it is enabled and is pulled down harder than gravity.
class WreckingBall : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> ballRb;
    float gravityMultiplier = 3.0f;
    // Radians per second.
    float maxAngularSpeed = 50.0f;

    engine::Ref<engine::HingeJoint> hinge;
    engine::Vector3 ballInitialPos;
    engine::Quaternion ballInitialRot;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
