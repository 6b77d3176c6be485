#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/machines/VehicleUtilityClasses.h"

namespace engine {
class GameObject;
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class KeyInt;

// The wrecking ball on the hero: a heavy ball swinging on a hinge, pulled down harder than
// gravity; while driven the hero's splitter breaks objects up to the ball's level.
struct VehicleWreckingBallComponent : IComponent {
    engine::Ref<engine::GameObject> model;
    float overrideMass = 300.0f;
    engine::Ref<engine::Rigidbody> ball;
    engine::Ref<engine::HingeJoint> hinge;
    // Times the physics gravity, added as an acceleration.
    float gravityMultiplier = 3.0f;
    // Radians per second.
    float maxAngularSpeed = 50.0f;
    // Applied every physics step while driving, restored when leaving.
    std::vector<VehicleUtilityClasses::TransformRelay> transformRelays;
    KeyInt* splitterLevelKey = nullptr;
    int initialSplitterLevel = 0;
    KeyInt* cameraFOVIncrementKey = nullptr;
    float baseCameraFOVIncrement = 15.0f;
    float cameraFOVIncrementPerScaleIncrement = 15.0f;

    bool isInitialized = false;
    engine::Vector3 intialScale{0.77f, 0.77f, 0.77f};
    engine::Vector3 ballInitialPos;
    engine::Quaternion ballInitialRot;
    engine::Vector3 initialConnectedAnchor;
    // Read once, at the first set-up.
    engine::Vector3 currentGravity;
    bool isActive = false;
    float initialMass = 0.0f;
    int currentSplitterLevel = 0;
    float currentCameraFOVIncrement = 0.0f;
    RuntimeCallback<void(float)> OnOverrideMass;
    RuntimeCallback<void()> OnDisableVehicleApplierRenderers;
    RuntimeCallback<void()> OnEnableVehicleApplierRenderers;
    RuntimeCallback<void()> OnActivateSplitter;
    RuntimeCallback<void()> OnDeactivateSplitter;
    RuntimeCallback<void()> OnActivateResCollector;
    RuntimeCallback<void()> OnDeactivateResCollector;
    RuntimeCallback<bool()> GetVehicleFuelValidation;
    RuntimeCallback<void()> OnStartDecreasingFuel;
    RuntimeCallback<void()> OnStopDecreasingFuel;

    void ResetRuntimeData();
};

class VehicleWreckingBallComponentGroup
    : public ComponentGroup1<VehicleWreckingBallComponentGroup, VehicleWreckingBallComponent> {};

}  // namespace game
