/*
 * Resolves a collider to its entity holder, then asks the holder's owner for a PlayerComponent; a
 * collider without a holder is not the player.
 */
#include "game/world/player/PlayerTriggerDetector.h"

#include "engine/physics/Collider.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/framework/EntityComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

bool PlayerTriggerDetector::IsPlayer(const engine::Collider& other) {
    EntityComponent* holder = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(other, holder)) return false;
    return holder->owner()->HasComponent<PlayerComponent>();
}

}  // namespace game
