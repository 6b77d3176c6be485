#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"
#include "game/save/VehicleType.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game {

class KeyInt;
struct PlayerInputComponent;
struct VehicleDropComponent;

// The player's vehicle slot: boards the vehicle of the pad he stops on and leaves it again.
struct VehicleApplierComponent : IComponent {
    engine::Ref<engine::Transform> modelParent;
    // Detects pads; the boarding and leaving effects spawn at its position.
    engine::Ref<ColliderTriggerProxy> colliderProxy;
    // The hero's own look, hidden while a vehicle is driven.
    std::vector<engine::Ref<engine::Renderer>> applierRenderers;
    engine::Ref<EntityComponent> applyVFXPrefab;
    engine::Ref<EntityComponent> removeVFXPrefab;
    // Buff container tags that block boarding while such a buff runs.
    std::vector<KeyInt*> uncombinableWithBuffTags;

    VehicleType currentVehicleType = VehicleType::None;
    RecordHandle<VehicleDropComponent> currentEnteredVehicleDrop;
    RecordHandle<VehicleDropComponent> currentAppliedVehicleDrop;
    // The current pad visit has been processed; kept across resets.
    bool isCooldownProcessVehicleDrop = false;
    engine::Ref<engine::Transform> currentVehicleModel;
    // The stop handler while the player stands in a pad trigger, and the input it is attached to.
    engine::DelegateToken handlePlayerStopInput;
    PlayerInputComponent* handlePlayerStopInputOwner = nullptr;
    RuntimeCallback<void()> OnVehicleDropEntered;
    RuntimeCallback<void()> OnVehicleDropExited;
    RuntimeCallback<void(VehicleType)> OnApplyVehicle;
    RuntimeCallback<void(VehicleType)> OnRemoveVehicle;
    RuntimeCallback<bool(VehicleType)> GetVehicleFuelValidation;
    RuntimeCallback<void(VehicleType)> OnShowVehicleFuelPromptUI;
    RuntimeCallback<bool()> OnValidateWithCurrentBuffTags;

    void ResetRuntimeData();
};

class VehicleApplierComponentGroup : public ComponentGroup1<VehicleApplierComponentGroup, VehicleApplierComponent> {};

}  // namespace game
