#pragma once
#include <memory>

#include "game/dormant/HealthBarAnimationState.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/ILateUpdateSystem.h"

namespace game {

struct HealthBarComponent;

// Fills, animates and removes health bars; bars follow their point and face the camera after
// every frame.
class HealthBarSystem : public AGameSystem, public ILateUpdateSystem {
public:
    using AnimationState = HealthBarAnimationState;

    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnLateUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
    void UpdateHealthBar(HealthBarComponent* bar, float ratio);
    void RemoveHealthBar(HealthBarComponent* bar);
    void RemoveHealthBarSilently(HealthBarComponent* bar);
    // Replaces the running animation with the hide and hands it back.
    std::shared_ptr<AnimationState> StartHide(HealthBarComponent* bar);
    void Release(HealthBarComponent* bar);
};

}  // namespace game
