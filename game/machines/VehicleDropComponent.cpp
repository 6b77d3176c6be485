/*
 * Sets a pad's starting visibility flag and guide arrow target, and registers its serialized
 * fields.
 */
#include "game/machines/VehicleDropComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/machines/FuelStationAnimation.h"

namespace game {

void VehicleDropComponent::ResetRuntimeData() {
    isShowing = isInitiallyShowing;
    // An assigned target is kept; the fallback needs an owner with a scene object.
    if (!tutorialArrowPos && owner() && owner()->sceneObject) tutorialArrowPos = &owner()->sceneObject->transform();
}

ZX_REGISTER(VehicleDropComponent, ZX_BASES(game::IComponent), isInitiallyShowing, vehicleType, model,
            tutorialArrowPos, fuelStationAnimation);

}  // namespace game
