#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

struct VehicleExcavatorComponent;

// The excavator on the hero: boarding adds its capacity and the faster payments, leaving takes
// them off; its relays follow each frame and its arm stops shaking after the last payment.
class VehicleExcavatorSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void Activate(VehicleExcavatorComponent* c);
    void Deactivate(VehicleExcavatorComponent* c);
    void PlayDropShake(VehicleExcavatorComponent* c);
    void SetIncrementCapacity(VehicleExcavatorComponent* c, int value);
    void SetIncrementScale(VehicleExcavatorComponent* c, float increment);
    void UpdateExcavator(VehicleExcavatorComponent* c, float deltaTime);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game
