/*
 * Spawns pooled entities for a list of templates, now or after a wait. Awake reduces the templates
 * to those holding an EntityComponent and settles the defaults, InvokeGE picks the timing, and
 * Spawn takes each entity from the pool, places it and has it initialized.
 */
#include "game/host/GEInvoker_SpawnECPrefabs.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"

namespace game {

void GEInvoker_SpawnECPrefabs::Awake() {
    // Cleared so that a repeated Awake does not double the list, and with it the number spawned.
    prefabECs.clear();
    for (const engine::Ref<engine::GameObject>& prefab : prefabs)
        if (prefab)
            if (auto* ec = prefab->GetComponent<EntityComponent>()) prefabECs.push_back(ec);
    if (!spawnPos) spawnPos = &transform();
    if (delay > 0.0f) waitDelay = delay;
}

void GEInvoker_SpawnECPrefabs::InvokeGE() {
    // Each delayed call starts its own wait, so two calls spawn two sets.
    if (delay > 0.0f)
        StartCoroutine(SpawnAfterDelay());
    else
        Spawn();
}

engine::Routine GEInvoker_SpawnECPrefabs::SpawnAfterDelay() {
    co_await engine::WaitForSeconds{waitDelay};
    Spawn();
}

void GEInvoker_SpawnECPrefabs::Spawn() {
    // Looked up after the wait, as the host may have changed in the meantime.
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent || !gameEvent->OnSpawnEntityFromPool) return;
    for (EntityComponent* prefab : prefabECs) {
        Entity* entity = gameEvent->OnSpawnEntityFromPool(prefab);
        // A template the pool gives nothing for is passed over; the later ones are still tried.
        if (!entity) continue;
        // Placed before initialization, so that handlers of that event find the entity at the
        // spawn position.
        if (spawnPos && entity->transform) entity->transform->set_position(spawnPos->position());
        gameEvent->OnInitializeEntity(entity);
    }
}

ZX_REGISTER(GEInvoker_SpawnECPrefabs, ZX_BASES(engine::Behaviour), prefabs, spawnPos, delay);
ZX_SCENE_METHOD(GEInvoker_SpawnECPrefabs, InvokeGE);

}  // namespace game
