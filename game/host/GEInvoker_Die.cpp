/*
 * Sends a forced death over the bus for each referenced entity that has a living health record.
 */
#include "game/host/GEInvoker_Die.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/SceneEvent.h"
#include "game/dormant/HealthComponent.h"
#include "game/framework/GameEvent.h"
#include "game/host/GEInvokerUtility.h"
#include "game/host/GameManager.h"

namespace game {

void GEInvoker_Die::InvokeGE() {
    GameEvent* gameEvent = GEInvokerUtility::FindGameEvent(gameManager);
    if (!gameEvent) return;
    for (const engine::Ref<EntityComponent>& target : targets) {
        HealthComponent* health = GEInvokerUtility::Resolve<HealthComponent>(target);
        // isDead is read right before each request, so a target listed twice is skipped the second
        // time if the first request has already marked it dead.
        if (health && !health->isDead && gameEvent->OnForceDie) gameEvent->OnForceDie(health);
    }
}

ZX_REGISTER(GEInvoker_Die, ZX_BASES(engine::Behaviour), targets);
ZX_SCENE_METHOD(GEInvoker_Die, InvokeGE);

}  // namespace game
