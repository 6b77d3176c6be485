#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
struct AutoDisableComponent;

// Takes short-lived entities (sound players, effects) out of play `duration` seconds after each
// initialisation and lets their pool have them back.
class AutoDisableSystem : public AGameSystem, public IUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void Disable(AutoDisableComponent& component);

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
