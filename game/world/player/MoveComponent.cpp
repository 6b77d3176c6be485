/*
 * Puts a mover's runtime state back to its starting values, which are taken from the authored
 * settings where there are any. MoveSystem runs the reset before it attaches its callbacks, so the
 * same record can be set up again.
 */
#include "game/world/player/MoveComponent.h"

#include "corvash/LayerMaskUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"

namespace game {

engine::Transform* MoveComponent::Transform() const { return owner() ? owner()->transform : nullptr; }

void MoveComponent::ResetRuntimeData() {
    if (!rb && owner()) rb = owner()->sceneObject->GetComponent<engine::Rigidbody>();
    if (!isInitialized) {
        isInitialized = true;
        // Read only on the first reset, so a mass changed during play is not taken for the
        // original.
        if (rb) initialMass = rb->mass;
    }
    isOnGround = true;
    isActive = isInitiallyActive;
    groundLayerNumbers = corvash::LayerMaskUtility::GetMemberLayerNumbers(groundLayer.value);
    currentGroundColliders.clear();

    moveSpeedControlMultiplier = 0.0f;
    currentAccelerationScale = 0.0f;
    // A fresh formula also drops the speed increments added before the reset.
    moveSpeedFormula = FormulaFloat_Incrementer(static_cast<float>(initialMoveSpeed));
    currentRotateSpeed = 0.0f;
    isBrakingMove = false;
    lastStaminaCheckTime = 0.0f;
    currentDirection = engine::Vector2::zero();
    // MoveSystem adds its walk callback with +=, so without this a second set-up would report each
    // step twice.
    OnMoveAnimationHandled = nullptr;
    IsStaminaAboveZero = nullptr;
}

ZX_REGISTER(MoveComponent, ZX_BASES(game::IComponent), rb, onGroundCollider, walkVFX_R, walkVFX_L, isInitiallyActive,
            initialMoveSpeed, rotateSpeed, minPosY, maxPosY, groundLayer);

}  // namespace game
