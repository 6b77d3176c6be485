#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/VehicleDropComponent.h"

namespace game {

// The vehicle pads: shown and hidden as their vehicles are left and boarded; every few seconds
// the waiting vehicles are shown again in the mode their tanks call for.
class VehicleDropSystem : public AGameSystem, public IUpdateSystem {
public:
    // Seconds between two checks of the waiting vehicles' show mode.
    static constexpr float CHECK_SHOW_MODE_INTERVAL = 5.0f;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void ShowAll();
    void Show(VehicleDropComponent* pad, VehicleDropComponent::ShowMode mode);
    void Hide(VehicleDropComponent* pad);
    std::vector<VehicleDropComponent*> GetAllVehicleDrops();

    ComponentChunk* chunk = nullptr;
    float checkCountdown = CHECK_SHOW_MODE_INTERVAL;
};

}  // namespace game
