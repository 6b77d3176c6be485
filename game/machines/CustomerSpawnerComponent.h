#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/RuntimeCallback.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/framework/RecordHandle.h"
#include "game/resources/ResKeeperComponent.h"

namespace game {

class EntityComponent;

// Sends customers in waves of sub-waves whose sizes follow the stock on the shelves.
struct CustomerSpawnerComponent : IComponent {
    // One sub-wave.
    struct SpawnData {
        static constexpr bool zxRegisteredStruct = true;
        engine::Ref<EntityComponent> customerPrefab;
        // Customers per unit of stock on the shelf.
        float spawnRatioToCurrentItems = 0.5f;

        // The shelf whose stock sizes the sub-wave: the first in play that the template's
        // trader wants from, found once and kept for as long as it stays in play.
        RecordHandle<ResKeeperComponent> resKeeper;
        ResKeeperComponent* ResKeeper() const { return resKeeper.get(); }
        void set_ResKeeper(ResKeeperComponent* value) { resKeeper = RecordHandle<ResKeeperComponent>(value); }
    };

    std::vector<SpawnData> spawnDataList;
    // Seconds.
    float initialDelay = 30.0f;
    float intervalPerWave = 20.0f;
    float intervalPerSubWave = 6.0f;
    int maxSpawnPerSubWave = 4;

    float waveCooldown = 0.0f;
    float subWaveCooldown = 0.0f;
    int currentSubWaveIndex = 0;
    RuntimeCallback<void(EntityComponent*)> OnSpawn;
};

class CustomerSpawnerComponentGroup : public ComponentGroup1<CustomerSpawnerComponentGroup, CustomerSpawnerComponent> {};

}  // namespace game
