#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

// Every 0.1 s fires each detector within whose radius the camera rig stands.
class CameraPosDetectorSystem : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float COOLDOWN_DURATION = 0.1f;  // seconds

    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;
    float cooldown = 0.0f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
