#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace engine {
class Collider;
}

namespace game {

struct HealingAreaComponent;

// Heals the accepted healths inside each healing area by 1 point per cooldown.
class HealingAreaSystem : public AGameSystem, public IUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
    void OnEnter(HealingAreaComponent* area, engine::Collider& other);
    void OnExit(HealingAreaComponent* area, engine::Collider& other);
};

}  // namespace game
