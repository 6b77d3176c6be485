#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/machines/VehicleUtilityClasses.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class KeyInt;

// The excavator on the hero: more capacity and faster payments into every converter while
// driven; its arm shakes whenever carried items are paid out.
struct VehicleExcavatorComponent : IComponent {
    static constexpr const char* Parameter_DropShake = "boo_dropShake";

    engine::Ref<engine::GameObject> model;
    float overrideMass = 300.0f;
    // Applied once when boarding, and every frame while driving; both restored when leaving.
    std::vector<VehicleUtilityClasses::TransformRelay> transformRelaysOnActivate;
    std::vector<VehicleUtilityClasses::TransformRelay> transformRelaysOnUpdate;
    KeyInt* incrementCapacityKey = nullptr;
    int initialIncrementCapacity = 30;
    KeyInt* editAllResConverterTransfersIncrementKey = nullptr;
    // Seconds added to every converter's payment interval.
    float incrementAllResConverterTransfersDuration = -0.075f;
    KeyInt* cameraFOVIncrementKey = nullptr;
    float baseCameraFOVIncrement = 15.0f;
    float cameraFOVIncrementPerScaleIncrement = 15.0f;
    engine::Ref<engine::Animator> animator;
    // Seconds after the last payment until the arm stops shaking.
    float autoStopDropShakeDelay = 0.5f;

    bool isInitialized = false;
    bool isActive = false;
    engine::Vector3 intialScale{0.77f, 0.77f, 0.77f};
    int currentIncrementCapacity = 0;
    float initialMass = 0.0f;
    // Kept across resets: a shake still running when left finishes at the next ride.
    bool isDropShaking = false;
    float dropShakingAnimationTime = 0.0f;
    float currentCameraFOVIncrement = 0.0f;
    RuntimeCallback<void()> OnApplyBuffs;
    RuntimeCallback<void()> OnRemoveBuffs;
    RuntimeCallback<void(float)> OnOverrideMass;
    RuntimeCallback<void()> OnDisableVehicleApplierRenderers;
    RuntimeCallback<void()> OnEnableVehicleApplierRenderers;
    RuntimeCallback<bool()> GetVehicleFuelValidation;
    RuntimeCallback<void()> OnStartDecreasingFuel;
    RuntimeCallback<void()> OnStopDecreasingFuel;

    void ResetRuntimeData();
};

class VehicleExcavatorComponentGroup
    : public ComponentGroup1<VehicleExcavatorComponentGroup, VehicleExcavatorComponent> {};

}  // namespace game
