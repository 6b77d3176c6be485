#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/ILateUpdateSystem.h"

namespace game {

struct StaminaBarComponent;

// Fills, stretches and removes stamina bars; after every frame each bar follows its point, faces
// the camera and its trailing fill catches up.
class StaminaBarSystem : public AGameSystem, public ILateUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnLateUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
    void UpdateStaminaBar(StaminaBarComponent* bar, float ratio);
    void RemoveStaminaBar(StaminaBarComponent* bar);
    void SetStaminaBarScaleX(StaminaBarComponent* bar, float ratio);
};

}  // namespace game
