#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class Entity;
struct VehicleFuelMeterUIComponent;

// The screen fuel meter: picks the picture for the driven tank's ratio and blinks it in.
class VehicleFuelMeterUISystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupEntity(Entity* entity);
    void UpdateMeter(float ratio);
    void Hide();
    void SetAlpha(float alpha);

    VehicleFuelMeterUIComponent* component = nullptr;
};

}  // namespace game
