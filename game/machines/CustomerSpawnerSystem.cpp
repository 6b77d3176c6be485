/*
 * Runs each customer spawner on two countdowns and turns the stock on a shelf into spawn calls.
 * OnUpdate picks the moment, SpawnSubWave the number and FindShelf the shelf to count. The
 * customers are requested through the component's OnSpawn, which set-up binds to the game event
 * bus. Wave progress is kept in the component, so spawners advance independently of each other.
 */
#include "game/machines/CustomerSpawnerSystem.h"

#include <algorithm>
#include <cmath>

#include "game/framework/ComponentChunk.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/machines/CustomerSpawnerComponent.h"
#include "game/machines/ResTraderComponent.h"
#include "game/resources/ResKeeperComponent.h"

namespace game {

void CustomerSpawnerSystem::SetupEvents() {
    chunk = ConnectSetup<&CustomerSpawnerSystem::OnSetupComponent>(entityManager->ChunkOf<CustomerSpawnerComponentGroup>());
}

void CustomerSpawnerSystem::OnSetupComponent(ComponentGroup* group) {
    auto* g = static_cast<CustomerSpawnerComponentGroup*>(group);
    CustomerSpawnerComponent* c = g->data1;
    // Cleared before the early return below, so a component set up again without a character
    // spawner on its entity doesn't keep calling an old one.
    c->OnSpawn = nullptr;
    c->subWaveCooldown = 0.0f;
    c->currentSubWaveIndex = 0;
    c->waveCooldown = c->initialDelay;
    CharacterSpawnerComponent* spawner = nullptr;
    if (!g->entity->TryGetComponent(spawner)) return;
    GameEvent* bus = gameEvent;
    c->OnSpawn = [bus, spawner](EntityComponent* prefab) {
        if (bus->OnSpawnSpecificCharacter) bus->OnSpawnSpecificCharacter(spawner, prefab);
    };
}

void CustomerSpawnerSystem::OnUpdate(float deltaTime) {
    chunk->Iterate<CustomerSpawnerComponentGroup>(
        [this](CustomerSpawnerComponentGroup& g, float dt) {
            CustomerSpawnerComponent* c = g.data1;
            // The wave countdown holds back the sub-wave one, so the two add up: after the last
            // entry both are set, and with 20 and 6 seconds the next wave starts about 26 seconds
            // later.
            if (c->waveCooldown > 0.0f) {
                c->waveCooldown -= dt;
                return;
            }
            if (c->subWaveCooldown > 0.0f) {
                // The update that uses up a countdown still returns, so the spawn comes in a later
                // one.
                c->subWaveCooldown -= dt;
                return;
            }
            // SpawnSubWave indexes the list without a check, and index 0 would be out of range
            // here.
            if (c->spawnDataList.empty()) return;
            SpawnSubWave(c, c->currentSubWaveIndex);
            c->subWaveCooldown = c->intervalPerSubWave;
            c->currentSubWaveIndex += 1;
            // With three entries the index runs 0, 1, 2; after the third sub-wave it wraps to 0
            // and the long wait begins.
            if (c->currentSubWaveIndex >= static_cast<int>(c->spawnDataList.size())) {
                c->currentSubWaveIndex = 0;
                c->waveCooldown = c->intervalPerWave;
            }
        },
        deltaTime);
}

// An early return skips only the customers: the caller still starts the interval and moves on to
// the next entry.
void CustomerSpawnerSystem::SpawnSubWave(CustomerSpawnerComponent* c, int index) {
    CustomerSpawnerComponent::SpawnData& data = c->spawnDataList[static_cast<size_t>(index)];
    EntityComponent* prefab = data.customerPrefab.get();
    if (!prefab) return;
    // A kept shelf that has left play (or whose object is gone) is looked for again.
    ResKeeperComponent* shelf = data.ResKeeper();
    if (!shelf || !shelf->owner()->inPlay()) {
        shelf = FindShelf(prefab);
        data.set_ResKeeper(shelf);
    }
    if (!shelf) return;
    int stock = 0;
    for (const auto& entry : shelf->currentItems) stock += entry.count;
    // At a ratio of 0.5 and a maximum of 4, ten items want 5 and are capped to 4, while three want
    // 1.5 and are rounded up to 2. The cap is a whole number, so rounding up afterwards can't
    // exceed it.
    const float wanted = std::min(data.spawnRatioToCurrentItems * static_cast<float>(stock),
                                  static_cast<float>(c->maxSpawnPerSubWave));
    if (wanted <= 0.0f) return;
    const int n = static_cast<int>(std::ceil(wanted));
    for (int i = 0; i < n; ++i)
        if (c->OnSpawn) c->OnSpawn(prefab);
}

// Read from the template itself, which is never spawned for the question.
ResKeeperComponent* CustomerSpawnerSystem::FindShelf(const EntityComponent* customerPrefab) {
    ResTraderComponent* trader = nullptr;
    if (!customerPrefab->TryGetComponentRaw(trader)) return nullptr;
    ResKeeperComponent* found = nullptr;
    entityManager->ForeachIf<ResKeeperComponentGroup>([trader, &found](ResKeeperComponentGroup& g) {
        const auto& targets = g.data1->targetItems;
        // One shared item is enough: a trader requesting two items matches a shelf that targets
        // just one of them.
        for (const ResRuntime& request : trader->requestItems)
            if (std::find(targets.begin(), targets.end(), request.item) != targets.end()) {
                found = g.data1;
                return false;
            }
        return true;
    });
    return found;
}

}  // namespace game
