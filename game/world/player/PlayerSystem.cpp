/*
 * Remembers the player's record and answers GetPlayer with it. Requests to freeze or release the
 * player carry no target, so this system finds the player's MoveComponent and forwards them with
 * it.
 */
#include "game/world/player/PlayerSystem.h"

#include "game/framework/ComponentChunk.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"

namespace game {

void PlayerSystem::SetupEvents() {
    componentGroupID = ECSDefinition::GetComponentGroupIDSlot<PlayerComponentGroup>();
    componentChunk = ConnectSetup<&PlayerSystem::SetupComponent>(entityManager->ChunkOf(componentGroupID));
    Assign(gameEvent->GetPlayer, engine::Bind<&PlayerSystem::GetPlayer>(this));
    Assign(gameEvent->OnActivatePlayerMove, engine::Bind<&PlayerSystem::OnActivatePlayerMove>(this));
    Assign(gameEvent->OnDeactivatePlayerMove, engine::Bind<&PlayerSystem::OnDeactivatePlayerMove>(this));
}

void PlayerSystem::SetupComponent(ComponentGroup* group) {
    component = static_cast<PlayerComponentGroup*>(group)->data1;
}

// Looks the component up on first need and then reuses it. A failed lookup leaves the cache null,
// so the next call tries again; `out` is written either way.
bool PlayerSystem::TryGetPlayerMoveComponent(MoveComponent*& out) {
    if (!playerMoveCache && component && component->owner()) component->owner()->TryGetComponent(playerMoveCache);
    out = playerMoveCache;
    return out != nullptr;
}

// Without a player or a receiver the request is dropped, not kept for later.
void PlayerSystem::OnActivatePlayerMove() {
    MoveComponent* move = nullptr;
    if (TryGetPlayerMoveComponent(move) && gameEvent->OnActivateMove) gameEvent->OnActivateMove(move);
}

void PlayerSystem::OnDeactivatePlayerMove() {
    MoveComponent* move = nullptr;
    if (TryGetPlayerMoveComponent(move) && gameEvent->OnDeactivateMove) gameEvent->OnDeactivateMove(move);
}

}  // namespace game
