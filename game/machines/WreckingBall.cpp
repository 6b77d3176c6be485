#include "game/machines/WreckingBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void WreckingBall::Awake() {
    hinge = GetComponentInChildren<engine::HingeJoint>(true);
    if (!hinge) return;
    if (engine::Rigidbody* ball = ballRb.get()) {
        ballInitialPos = ball->transform().localPosition();
        ballInitialRot = ball->transform().localRotation();
    }
}

void WreckingBall::OnEnable() {
    engine::Rigidbody* ball = ballRb.get();
    if (!ball) return;
    // The pose is captured only for a ball on a hinge.
    if (hinge) {
        ball->transform().set_localPosition(ballInitialPos);
        ball->transform().set_localRotation(ballInitialRot);
    }
    ball->maxAngularVelocity = maxAngularSpeed;
    ball->set_velocity(engine::Vector3::zero());
    ball->set_angularVelocity(engine::Vector3::zero());
}

void WreckingBall::FixedUpdate() {
    if (engine::Rigidbody* ball = ballRb.get())
        ball->AddForce(engine::Physics::gravity() * gravityMultiplier, engine::ForceMode::Acceleration);
}

ZX_REGISTER(WreckingBall, ZX_BASES(engine::Behaviour), ballRb, gravityMultiplier, maxAngularSpeed);

}  // namespace game
