/*
 * Returns an excavator component to its starting state at each setup and registers its serialized
 * fields. The authored model scale and both sets of transform relays are prepared on the first
 * reset alone; capacity, camera increment and callbacks are renewed every time.
 */
#include "game/machines/VehicleExcavatorComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"

namespace game {

void VehicleExcavatorComponent::ResetRuntimeData() {
    if (!isInitialized) {
        isInitialized = true;
        // Guarded by isInitialized so that a model rescaled during play is not mistaken for the
        // authored size on a later reset.
        if (engine::GameObject* m = model.get()) intialScale = m->transform().localScale();
        for (VehicleUtilityClasses::TransformRelay& r : transformRelaysOnActivate) r.Init();
        for (VehicleUtilityClasses::TransformRelay& r : transformRelaysOnUpdate) r.Init();
    }
    isActive = false;
    currentIncrementCapacity = initialIncrementCapacity;
    dropShakingAnimationTime = 0.0f;
    currentCameraFOVIncrement = baseCameraFOVIncrement;
    // Callbacks from an earlier setup are dropped here, so wiring has to come after this call.
    OnApplyBuffs = nullptr;
    OnRemoveBuffs = nullptr;
    OnOverrideMass = nullptr;
    OnDisableVehicleApplierRenderers = nullptr;
    OnEnableVehicleApplierRenderers = nullptr;
    // Until a real fuel check is wired, validation succeeds.
    GetVehicleFuelValidation = [] { return true; };
    OnStartDecreasingFuel = nullptr;
    OnStopDecreasingFuel = nullptr;
}

ZX_REGISTER(VehicleExcavatorComponent, ZX_BASES(game::IComponent), model, overrideMass, transformRelaysOnActivate,
            transformRelaysOnUpdate, incrementCapacityKey, initialIncrementCapacity,
            editAllResConverterTransfersIncrementKey, incrementAllResConverterTransfersDuration,
            cameraFOVIncrementKey, baseCameraFOVIncrement, cameraFOVIncrementPerScaleIncrement, animator,
            autoStopDropShakeDelay);
ZX_NON_NEGATIVE(VehicleExcavatorComponent, autoStopDropShakeDelay);

}  // namespace game
