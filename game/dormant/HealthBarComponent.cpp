/*
 * Registers the health bar's authored fields, among them the fillParent and koParent transforms
 * that the animation states scale.
 */
#include "game/dormant/HealthBarComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(HealthBarComponent, ZX_BASES(game::IComponent), fillParent, fillBar, fillBarDelayed, showAnimationCurve,
            defaultRot, isLookingAtCamera, koParent, koScaleCurve, koRotationCurve, koVFXPrefab);

}  // namespace game
