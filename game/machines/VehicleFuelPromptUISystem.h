#pragma once
#include <string>

#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"
#include "game/machines/VehicleFuelPromptShowParameters.h"

namespace game {

class Entity;
struct ResCollectorComponent;
struct VehicleFuelPromptUIComponent;

// The refuel prompt: opens for a refused boarding, counts down to the full tank and refills for
// a rewarded advertisement or the refuel price.
class VehicleFuelPromptUISystem : public AGameSystem, public IUpdateSystem {
public:
    using ShowParameters = VehicleFuelPromptShowParameters;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    // "MM:SS" below an hour, else "HH:MM:SS".
    static std::string CountdownText(int seconds);

private:
    void OnSetupEntity(Entity* entity);
    void Show(ShowParameters parameters);
    void Hide();
    void SetPayButton();
    void SetTimer();
    void OnAdsButton();
    void OnPayButton();
    ResCollectorComponent* PayingCollector();

    VehicleFuelPromptUIComponent* component = nullptr;
};

}  // namespace game
