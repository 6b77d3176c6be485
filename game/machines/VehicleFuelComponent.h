#pragma once
#include <vector>

#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/save/VehicleType.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class FuelMeterMesh;

// The player's tanks, one per vehicle kind. Driving burns a unit per interval; a tank below a
// tenth locks its vehicle and regenerates until full, also while the game is closed.
struct VehicleFuelComponent : IComponent {
    enum class FuelMode { None = 0, Increasing = 1, Decreasing = 2 };
    enum class InfiniteFuelMode { None = 0, Temporary = 1, Forever = 2 };

    struct FuelRuntime {
        static constexpr bool zxRegisteredStruct = true;

        VehicleType vehicleType = VehicleType::None;
        // Shown in the refuel prompt.
        engine::Sprite* icon = nullptr;
        engine::Ref<FuelMeterMesh> fuelMeterMesh;
        // Units until a tank first runs low, and after.
        int baseMaxFuelInTutorial = 300;
        int baseMaxFuel = 180;
        // Seconds per unit burnt and per unit regained.
        float baseDecreaseInterval = 1.0f;
        float baseIncreaseInterval = 1.0f;

        FuelMode fuelMode = FuelMode::None;
        int currentMaxFuel = 0;
        int currentFuel = 0;
        float currentIncreaseInterval = 0.0f;
        float increaseCooldown = 0.0f;
        float currentDecreaseInterval = 0.0f;
        float decreaseCooldown = 0.0f;

        void ResetRuntimeData();
    };

    static constexpr float MIN_FUEL_RATIO_TO_ACTIVATE = 0.1f;
    // A tank regenerating while the game was closed loads as full above this ratio.
    static constexpr float FUEL_MODE_NONE_THRESHOLD_WHEN_LOAD = 0.95f;

    std::vector<FuelRuntime> fuelRuntimes;
    // Shown while fuel is infinite.
    std::vector<engine::Ref<engine::GameObject>> infiniteFuelMeshes;

    InfiniteFuelMode infiniteFuelMode = InfiniteFuelMode::None;
    // Seconds; -1 while no countdown runs.
    float infiniteFuelDurationLeft = -1.0f;
    RuntimeCallback<void()> OnDeactivateCurrentVehicle;

    // The first runtime of that kind, or null.
    FuelRuntime* FindRuntime(VehicleType type);
    void ResetRuntimeData();
};
ZX_ENUM_VALUES(VehicleFuelComponent::FuelMode, None, Increasing, Decreasing);
ZX_ENUM_VALUES(VehicleFuelComponent::InfiniteFuelMode, None, Temporary, Forever);

class VehicleFuelComponentGroup : public ComponentGroup1<VehicleFuelComponentGroup, VehicleFuelComponent> {};

}  // namespace game
