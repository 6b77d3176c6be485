/*
 * Prepares a bar's runtime values and registers its authored fields. The reset reads the scene
 * references, so these must be in place before it runs.
 */
#include "game/dormant/StaminaBarComponent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/Entity.h"
#include "game/ui/UIAnimators.h"

namespace game {

void StaminaBarComponent::ResetRuntimeData() {
    targetPos = nullptr;
    engine::Camera* camera = engine::Camera::main();
    mainCamera = camera ? &camera->transform() : nullptr;
    initialScaleX = fillOffset ? fillOffset->localScale().x : 1.0f;
    // With a starting scale of 1 and a maximum of 2 the margin is 1, which SetStaminaBarScaleX
    // multiplies by the curve's value.
    initialToMaxScaleXMargin = fillOffsetMaxScaleX - initialScaleX;
    if (!upgradeVFXPos && owner()) upgradeVFXPos = owner()->transform;
}

ZX_REGISTER(StaminaBarComponent, ZX_BASES(game::IComponent), fillParent, fillBar, fillBarDelayed, fillOffset,
            fillOffsetMaxScaleX, posOffsetXMax, offsetCurve, iconAnimator, startColorLoopRatio, lowStaminaAnimator,
            startLowStaminaRatio, upgradeVFXPrefab, upgradeVFXPos);

}  // namespace game
