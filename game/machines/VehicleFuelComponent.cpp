/*
 * Puts the fuel tanks and the infinite fuel state into their starting condition, finds a tank by
 * vehicle kind and registers the serialized fields. The reset yields full tanks at the tutorial
 * size, and loading a save adjusts them afterwards.
 */
#include "game/machines/VehicleFuelComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/machines/FuelMeterMesh.h"

namespace game {

void VehicleFuelComponent::FuelRuntime::ResetRuntimeData() {
    fuelMode = FuelMode::None;
    currentMaxFuel = baseMaxFuelInTutorial;
    currentFuel = baseMaxFuelInTutorial;
    currentIncreaseInterval = baseIncreaseInterval;
    // Both cooldowns start at a whole interval, so the first unit is gained or burnt after that
    // time and not on the first frame.
    increaseCooldown = baseIncreaseInterval;
    currentDecreaseInterval = baseDecreaseInterval;
    decreaseCooldown = baseDecreaseInterval;
}

VehicleFuelComponent::FuelRuntime* VehicleFuelComponent::FindRuntime(VehicleType type) {
    for (FuelRuntime& r : fuelRuntimes)
        if (r.vehicleType == type) return &r;
    // Callers have to handle null, as a kind without a configured tank is possible.
    return nullptr;
}

void VehicleFuelComponent::ResetRuntimeData() {
    for (FuelRuntime& r : fuelRuntimes) r.ResetRuntimeData();
    // Drops the callback too, so it has to be assigned after this reset.
    OnDeactivateCurrentVehicle = nullptr;
    infiniteFuelMode = InfiniteFuelMode::None;
    infiniteFuelDurationLeft = -1.0f;
}

ZX_REGISTER_AS(VehicleFuelComponent::FuelRuntime, "VehicleFuelComponent.FuelRuntime", ZX_NO_BASES, vehicleType, icon,
               fuelMeterMesh, baseMaxFuelInTutorial, baseMaxFuel, baseDecreaseInterval, baseIncreaseInterval);
ZX_NON_NEGATIVE(VehicleFuelComponent::FuelRuntime, baseMaxFuelInTutorial, baseMaxFuel, baseDecreaseInterval,
                baseIncreaseInterval);
ZX_REGISTER(VehicleFuelComponent, ZX_BASES(game::IComponent), fuelRuntimes, infiniteFuelMeshes);

}  // namespace game
