/*
 * Keeps a dropper's spots filled, pairing each spot with the prefab of the same index. After the
 * initial delay the first turn may fill all spots at once; later turns refill one free spot per
 * interval. Drops are made through OnDropBuff, and the returned pointer is kept so that a spot can
 * tell when it is free again.
 */
#include "game/progression/BuffDropperSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/progression/BuffDropComponent.h"
#include "game/progression/BuffDropperComponent.h"

namespace game {

void BuffDropperSystem::SetupEvents() {
    ConnectSetup<&BuffDropperSystem::OnSetupComponent>(entityManager->ChunkOf<BuffDropperComponentGroup>());
}

void BuffDropperSystem::OnSetupComponent(ComponentGroup* group) {
    BuffDropperComponent* dropper = static_cast<BuffDropperComponentGroup*>(group)->data1;
    // The spots are built once and reused; the state below is reset at every set-up.
    if (!dropper->isInitialized) {
        dropper->isInitialized = true;
        dropper->posRuntimes = BuffDropperComponent::PosRuntime::Build(dropper->posParent.get());
    }
    for (BuffDropperComponent::PosRuntime& spot : dropper->posRuntimes) spot.SpawnedBuffDrop = nullptr;
    dropper->hasDropAllFromStart = false;
    dropper->dropCooldown = dropper->dropInitialDelay;
}

void BuffDropperSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<BuffDropperComponentGroup>(
        [this](BuffDropperComponentGroup& g, float dt) { UpdateDropper(g.data1, dt); }, deltaTime);
}

void BuffDropperSystem::UpdateDropper(BuffDropperComponent* dropper, float deltaTime) {
    dropper->dropCooldown -= deltaTime;
    if (dropper->dropCooldown >= 0.0f) return;
    // Restarted even if no spot turns out to be free, so the next look comes a full interval
    // later.
    dropper->dropCooldown = dropper->dropInterval;
    // Surplus spots or prefabs are ignored: 5 spots with 3 prefabs use indices 0 to 2. This also
    // keeps DropAt within both lists.
    const std::size_t count = std::min(dropper->posRuntimes.size(), dropper->buffDropPrefabs.size());
    if (dropper->isDropAllFromStart && !dropper->hasDropAllFromStart) {
        // Set once per set-up, so that later turns go to the single refill below.
        dropper->hasDropAllFromStart = true;
        for (std::size_t i = 0; i < count; ++i) DropAt(dropper, i);
        return;
    }
    // The lowest free index goes first, and the return limits a turn to one drop.
    for (std::size_t i = 0; i < count; ++i)
        if (dropper->posRuntimes[i].IsFree()) {
            DropAt(dropper, i);
            return;
        }
}

void BuffDropperSystem::DropAt(BuffDropperComponent* dropper, std::size_t spot) {
    BuffDropperComponent::PosRuntime& runtime = dropper->posRuntimes[spot];
    engine::Transform* pos = runtime.Pos();
    BuffDropComponent* drop = nullptr;
    // Start and end are the same point, so the drop comes down on its own spot rather than
    // travelling from the parent.
    if (pos && gameEvent->OnDropBuff)
        drop = gameEvent->OnDropBuff(dropper->buffDropPrefabs[spot].get(), pos->position(), pos->position());
    // Only a throw with a valid pos can have produced a drop, so pos is non-null here.
    if (drop && drop->owner() && drop->owner()->transform) drop->owner()->transform->set_rotation(pos->rotation());
    runtime.SpawnedBuffDrop = drop;
}

}  // namespace game
