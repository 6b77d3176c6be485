#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"
#include "game/machines/VehicleUtilityClasses.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class KeyInt;
class ResItem;
struct ResDropComponent;

// The bulldozer on the hero: while driven the magnet rests and the blade scoops loose drops into
// a heap that is dropped where the bulldozer is left.
struct VehicleBulldozerComponent : IComponent {
    engine::Ref<engine::GameObject> model;
    float overrideMass = 300.0f;
    // Applied once when boarding, restored when leaving.
    std::vector<VehicleUtilityClasses::TransformRelay> transformRelays;
    engine::Ref<ColliderTriggerProxy> scoopCollider;
    engine::Ref<engine::Transform> scoopResDropsParent;
    // Its Y scale shows the load.
    engine::Ref<engine::Transform> scoopDirtVisual;
    std::vector<ResItem*> excludeResItemsFromScoop;
    int initialMaxScoopResDropCount = 40;
    // Half extents in the parent's local space within which scooped drops lie.
    engine::Vector3 scoopAreaRange{3.5f, 0.5f, 0.5f};
    float scoopedResDropRollRadius = 3.0f;
    // Units per second.
    float scoopCenteringSpeed = 3.0f;
    float scoopDirtVisualMasScaleY = 2.2f;
    float scoopDirtVisualMinScaleY = 0.1f;
    float wheelRadius = 1.0f;
    std::vector<engine::Ref<engine::Transform>> wheels;
    KeyInt* cameraFOVIncrementKey = nullptr;
    float baseCameraFOVIncrement = 15.0f;
    float cameraFOVIncrementPerScaleIncrement = 15.0f;

    bool isInitialized = false;
    bool isActive = false;
    engine::Vector3 intialScale{0.77f, 0.77f, 0.77f};
    float initialMass = 0.0f;
    // The player's position in the last frame driven.
    engine::Vector3 lastPosition;
    // In scoop order; a drop appears once.
    std::vector<RecordHandle<ResDropComponent>> scoopedResDrops;
    int currentMaxScoopResDropCount = 0;
    float currentCameraFOVIncrement = 0.0f;
    RuntimeCallback<void(float)> OnOverrideMass;
    RuntimeCallback<void()> OnDisableVehicleApplierRenderers;
    RuntimeCallback<void()> OnEnableVehicleApplierRenderers;
    RuntimeCallback<void()> OnActivateResCollector;
    RuntimeCallback<void()> OnDeactivateResCollector;
    RuntimeCallback<bool(ResDropComponent*)> IsCollectableByResCollector;
    RuntimeCallback<bool()> GetVehicleFuelValidation;
    RuntimeCallback<void()> OnStartDecreasingFuel;
    RuntimeCallback<void()> OnStopDecreasingFuel;

    void ResetRuntimeData();
};

class VehicleBulldozerComponentGroup
    : public ComponentGroup1<VehicleBulldozerComponentGroup, VehicleBulldozerComponent> {};

}  // namespace game
