/*
 * Passes a drop event on as an increase of the player's experience by dropCount, together with the
 * place it came from.
 */
#include "game/dormant/PlayerEXPDropperSystem.h"

#include "engine/core/Transform.h"
#include "game/dormant/PlayerEXPDropperComponent.h"
#include "game/framework/Entity.h"
#include "game/framework/GameEvent.h"

namespace game {

void PlayerEXPDropperSystem::SetupEvents() {
    Connect(gameEvent->OnDropPlayerEXP, engine::Bind<&PlayerEXPDropperSystem::DropPlayerEXP>(this));
}

void PlayerEXPDropperSystem::DropPlayerEXP(PlayerEXPDropperComponent* dropper) {
    if (!gameEvent->OnIncreasePlayerEXP) return;
    const Entity* e = dropper->owner();
    // A dropper without an entity or transform still gives its experience, just with a default
    // position.
    const engine::Vector3 at = e && e->transform ? e->transform->position() : engine::Vector3();
    gameEvent->OnIncreasePlayerEXP(dropper->dropCount, at);
}

}  // namespace game
