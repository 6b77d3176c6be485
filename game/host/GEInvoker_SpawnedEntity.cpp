/*
 * Hands a placed component's entity to the game event for initialisation, and does nothing while
 * no game event can be found.
 */
#include "game/host/GEInvoker_SpawnedEntity.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"

namespace game {

void GEInvoker_SpawnedEntity::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent();
    if (!gameEvent) return;
    EntityComponent* holder = ec.get();
    // Skipping a holder that already has an owner keeps a repeated call from initialising the
    // entity again.
    if (!holder || holder->owner()) return;
    gameEvent->OnInitializeEntity(holder->ToEntity());
}

ZX_REGISTER(GEInvoker_SpawnedEntity, ZX_BASES(engine::Behaviour), ec);
ZX_SCENE_METHOD(GEInvoker_SpawnedEntity, InvokeGE);

}  // namespace game
