#pragma once
#include "engine/core/EnumValues.h"
#include "engine/core/Ref.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/save/VehicleType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class FuelStationAnimation;

// A pad on which a vehicle waits. Its trigger stays active while its model is hidden, so that the
// driver can return the vehicle by stopping on it.
struct VehicleDropComponent : IComponent {
    // Refilling: the vehicle waits locked, with the fuel station shown.
    enum class ShowMode { Default = 0, Refilling = 1 };

    bool isInitiallyShowing = true;
    VehicleType vehicleType = VehicleType::None;
    // Shown while the vehicle waits on the pad.
    engine::Ref<engine::Transform> model;
    // Guide arrows point here; the pad's own transform when empty.
    engine::Ref<engine::Transform> tutorialArrowPos;
    engine::Ref<FuelStationAnimation> fuelStationAnimation;

    bool isShowing = false;

    void ResetRuntimeData();
};
ZX_ENUM_VALUES(VehicleDropComponent::ShowMode, Default, Refilling);

class VehicleDropComponentGroup : public ComponentGroup1<VehicleDropComponentGroup, VehicleDropComponent> {};

}  // namespace game
