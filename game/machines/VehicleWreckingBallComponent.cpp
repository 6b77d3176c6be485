/*
 * Brings a wrecking ball record to its starting state. The first call captures the authored pose,
 * scale and hinge anchor, and every call ends the ride state and drops the hooks. Wiring therefore
 * has to come after the reset.
 */
#include "game/machines/VehicleWreckingBallComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/KeyInt.h"

namespace game {

void VehicleWreckingBallComponent::ResetRuntimeData() {
    // Captured a single time: by a later reset the model may be rescaled, the ball swung away and
    // the anchor recalculated, and those values would be taken for the authored ones.
    if (!isInitialized) {
        isInitialized = true;
        for (VehicleUtilityClasses::TransformRelay& r : transformRelays) r.Init();
        if (engine::GameObject* m = model.get()) intialScale = m->transform().localScale();
        if (engine::Rigidbody* b = ball.get()) {
            ballInitialPos = b->transform().localPosition();
            ballInitialRot = b->transform().localRotation();
            b->maxAngularVelocity = maxAngularSpeed;
        }
        if (engine::HingeJoint* h = hinge.get()) initialConnectedAnchor = h->connectedAnchor;
        currentGravity = engine::Physics::gravity() * gravityMultiplier;
    }
    isActive = false;
    currentSplitterLevel = initialSplitterLevel;
    currentCameraFOVIncrement = baseCameraFOVIncrement;
    // The hooks hold raw pointers to companion components, so those of an earlier set-up are
    // dropped here; wiring refills only the ones whose companion exists.
    OnOverrideMass = nullptr;
    OnDisableVehicleApplierRenderers = nullptr;
    OnEnableVehicleApplierRenderers = nullptr;
    OnActivateSplitter = nullptr;
    OnDeactivateSplitter = nullptr;
    OnActivateResCollector = nullptr;
    OnDeactivateResCollector = nullptr;
    // Without a tank for this vehicle the default stays, and fuel never blocks boarding.
    GetVehicleFuelValidation = [] { return true; };
    OnStartDecreasingFuel = nullptr;
    OnStopDecreasingFuel = nullptr;
}

ZX_REGISTER(VehicleWreckingBallComponent, ZX_BASES(game::IComponent), model, overrideMass, ball, hinge,
            gravityMultiplier, maxAngularSpeed, transformRelays, splitterLevelKey, initialSplitterLevel,
            cameraFOVIncrementKey, baseCameraFOVIncrement, cameraFOVIncrementPerScaleIncrement);

}  // namespace game
