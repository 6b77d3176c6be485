#pragma once
#include "game/framework/AGameSystem.h"
#include "game/framework/IUpdateSystem.h"

namespace game {

class ComponentChunk;
class ComponentGroup;
class EntityComponent;
struct CustomerSpawnerComponent;
struct ResKeeperComponent;

// Customer waves: the wave interval, then each sub-wave after its own interval, each sized by
// the stock on its shelf.
class CustomerSpawnerSystem : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnSetupComponent(ComponentGroup* group);
    void SpawnSubWave(CustomerSpawnerComponent* c, int index);
    ResKeeperComponent* FindShelf(const EntityComponent* customerPrefab);

    ComponentChunk* chunk = nullptr;
};

}  // namespace game
