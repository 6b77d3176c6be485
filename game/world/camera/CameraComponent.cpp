/*
 * Registers the camera rig's authored fields and fills its runtime state from the scene object,
 * its lens and those fields.
 */
#include "game/world/camera/CameraComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/Entity.h"

namespace game {

ZX_REGISTER(CameraComponent, ZX_BASES(game::IComponent), autoSetOffsets, posOffset, rotOffset, followSpeed,
            followInterestSpeed, defaultTransitionDuration, pullSpeed, pullRotSpeed, pullPosOffsetExtra,
            pullRotOffset, interestPosPullDistance, interestPosMinRadius, interestPosMaxRadius,
            interestPosUpdateIntervalIfNull, interestPosUpdateInterval, flyingIconTargetPos);
ZX_NON_NEGATIVE(CameraComponent, defaultTransitionDuration, interestPosUpdateIntervalIfNull, interestPosUpdateInterval);

// Puts the rig in its resting state with no target. Without a virtual camera both FOV values are 0
// and there is no lens to write later.
void CameraComponent::ResetRuntimeData() {
    engine::GameObject* rig = owner() ? owner()->sceneObject : nullptr;
    camera.reset(rig ? rig->GetComponent<engine::VirtualCamera>() : nullptr);
    initialFOV = currentFOV = camera ? camera->lens.fieldOfView : 0.0f;
    fovIncrementOverrides.clear();
    // Has to come before the offsets at the end are filled, since they copy posOffset and
    // rotOffset: a rig placed at (0, 10, -8) starts with exactly that offset.
    if (autoSetOffsets && rig) {
        posOffset = rig->transform().position();
        rotOffset = rig->transform().localEulerAngles();
    }
    target.reset();
    currentInterestPos = nullptr;
    isChangingTarget = false;
    currentTransitionDuration = defaultTransitionDuration;
    transitionTime = 0.0f;
    interestPosUpdateTime = 0.0f;
    currentPosOffset = currentFinalPosOffset = posOffset;
    currentFinalRotOffset = engine::Quaternion::Euler(rotOffset);
}

}  // namespace game
