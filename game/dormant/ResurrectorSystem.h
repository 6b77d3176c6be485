#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

struct ResurrectorComponent;

// Counts down from a health's death and then resurrects it, at the resurrection point when set.
class ResurrectorSystem : public AGameSystem, public IUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    // Ends a countdown at once; no code calls it.
    void Resurrect(ResurrectorComponent* resurrector);

private:
    void SetupComponent(ComponentGroup* group);
};

}  // namespace game
