/*
 * Returns a bulldozer component to its starting state at each setup and registers its serialized
 * fields. What belongs to the scene's authored state is captured on the first reset alone, while
 * runtime values and callbacks are renewed each time.
 */
#include "game/machines/VehicleBulldozerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResItem.h"

namespace game {

void VehicleBulldozerComponent::ResetRuntimeData() {
    if (!isInitialized) {
        isInitialized = true;
        for (VehicleUtilityClasses::TransformRelay& r : transformRelays) r.Init();
        // Read once, because SetIncrementScale later rescales the model; reading it again on
        // another reset would turn an enlarged size into the new base.
        if (engine::GameObject* m = model.get()) intialScale = m->transform().localScale();
    }
    isActive = false;
    lastPosition = engine::Vector3::zero();
    scoopedResDrops.clear();
    currentMaxScoopResDropCount = initialMaxScoopResDropCount;
    currentCameraFOVIncrement = baseCameraFOVIncrement;
    // Wiring has to follow this reset, since callbacks assigned earlier are lost here.
    OnOverrideMass = nullptr;
    OnDisableVehicleApplierRenderers = nullptr;
    OnEnableVehicleApplierRenderers = nullptr;
    OnActivateResCollector = nullptr;
    OnDeactivateResCollector = nullptr;
    // The two callbacks that return a verdict default to acceptance, as Scoop and Activate branch
    // on their results.
    IsCollectableByResCollector = [](ResDropComponent*) { return true; };
    GetVehicleFuelValidation = [] { return true; };
    OnStartDecreasingFuel = nullptr;
    OnStopDecreasingFuel = nullptr;
}

ZX_REGISTER(VehicleBulldozerComponent, ZX_BASES(game::IComponent), model, overrideMass, transformRelays,
            scoopCollider, scoopResDropsParent, scoopDirtVisual, excludeResItemsFromScoop,
            initialMaxScoopResDropCount, scoopAreaRange, scoopedResDropRollRadius, scoopCenteringSpeed,
            scoopDirtVisualMasScaleY, scoopDirtVisualMinScaleY, wheelRadius, wheels, cameraFOVIncrementKey,
            baseCameraFOVIncrement, cameraFOVIncrementPerScaleIncrement);
ZX_NON_NEGATIVE(VehicleBulldozerComponent, initialMaxScoopResDropCount);

}  // namespace game
