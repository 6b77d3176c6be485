/*
 * Returns the vehicle slot to its empty state and registers the fields configured in the scene.
 */
#include "game/machines/VehicleApplierComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/common/KeyInt.h"
#include "game/machines/VehicleDropComponent.h"

namespace game {

void VehicleApplierComponent::ResetRuntimeData() {
    currentVehicleType = VehicleType::None;
    currentEnteredVehicleDrop = {};
    currentAppliedVehicleDrop = {};
    currentVehicleModel = {};
    // This only forgets the token and does not detach the handler, so a caller has to detach it
    // from the input first.
    handlePlayerStopInput = {};
    handlePlayerStopInputOwner = nullptr;
    OnVehicleDropEntered = nullptr;
    OnVehicleDropExited = nullptr;
    OnApplyVehicle = nullptr;
    OnRemoveVehicle = nullptr;
    OnShowVehicleFuelPromptUI = nullptr;
    // These two are called without a null check, so they get permissive defaults: a player without
    // vehicle, fuel or buff records is not blocked.
    GetVehicleFuelValidation = [](VehicleType) { return true; };
    OnValidateWithCurrentBuffTags = [] { return true; };
}

ZX_REGISTER(VehicleApplierComponent, ZX_BASES(game::IComponent), modelParent, colliderProxy, applierRenderers,
            applyVFXPrefab, removeVFXPrefab, uncombinableWithBuffTags);

}  // namespace game
