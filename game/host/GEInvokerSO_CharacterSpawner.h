#pragma once
#include <string>
#include <vector>

#include "game/host/GEInvokerSO.h"
#include "engine/core/Ref.h"
#include "game/framework/EntityComponent.h"

namespace game {

// Spawns a particular character template through the spawner with the given id.
class GEInvokerSO_CharacterSpawner_SpawnSpecific : public GEInvokerSO {
public:
    std::string characterSpawnerId;
    engine::Ref<EntityComponent> prefab;
    int spawnCount = 1;

    void InvokeGE(GameEvent* gameEvent) override;
};

}  // namespace game
