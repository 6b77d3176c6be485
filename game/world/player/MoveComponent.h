#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/FormulaFloat.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace engine {
class Transform;
}

namespace game {

// The rigid-body mover of an entity (in practice the player).
struct MoveComponent : IComponent {
    static constexpr float ON_GROUND_ROTATE_INCREMENTER = 100.0f;  // turn-rate growth per second
    static constexpr float BRAKE_VELOCITY_MULTIPLIER = 0.25f;
    static constexpr float CHECK_STAMINA_INTERVAL = 1.0f;  // seconds

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<ColliderTriggerProxy> onGroundCollider;
    engine::Ref<engine::ParticleSystem> walkVFX_R;
    engine::Ref<engine::ParticleSystem> walkVFX_L;
    bool isInitiallyActive = true;
    // World units per second at full deflection.
    int initialMoveSpeed = 5000;
    float rotateSpeed = 10.0f;
    float minPosY = -0.01f;
    float maxPosY = 0.33f;
    engine::LayerMask groundLayer;

    bool isInitialized = false;
    float initialMass = 0.0f;
    bool isActive = false;
    bool isOnGround = true;
    std::vector<int> groundLayerNumbers;
    std::vector<engine::Ref<engine::Collider>> currentGroundColliders;
    // The commanded speed ratio, normally the pad vector's length (0..1).
    float moveSpeedControlMultiplier = 0.0f;
    float currentAccelerationScale = 0.0f;
    FormulaFloat_Incrementer moveSpeedFormula{5000.0f};
    // x is world X, y is world Z. A stop keeps it, so the body finishes turning toward it.
    engine::Vector2 currentDirection;
    float currentRotateSpeed = 0.0f;
    bool isBrakingMove = false;
    float lastStaminaCheckTime = 0.0f;
    RuntimeCallback<void(float)> OnMoveAnimationHandled;
    RuntimeCallback<bool()> IsStaminaAboveZero;

    engine::Transform* Transform() const;

    void ResetRuntimeData();
};

class MoveComponentGroup : public ComponentGroup1<MoveComponentGroup, MoveComponent> {};

}  // namespace game
