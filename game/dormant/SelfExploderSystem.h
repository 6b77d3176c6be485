#pragma once
#include "engine/math/Vector3.h"
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class EntityComponent;
struct SelfExploderComponent;

// Spawns debris that blows its parts apart and shrinks them to nothing before it goes back to
// its pool.
class SelfExploderSystem : public AGameSystem, public IUpdateSystem {
public:
    int componentGroupID = -1;
    ComponentChunk* componentChunk = nullptr;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void SetupComponent(ComponentGroup* group);
    void SpawnSelfExploder(EntityComponent* prefab, engine::Vector3 position);
    static void ScaleParts(SelfExploderComponent* exploder);
};

}  // namespace game
